/*
 * Draws single icons and reads facts off their pixels: how many pips a die has, how many fingers a
 * hand shows, which way an arrow points. The makers return sprites, `pixels` reaches the image
 * behind one, and `atUnit`, `blobs` or `runsInRow` turns that image into a colour or a count to
 * compare. The helpers keep no state of their own. The die test also reads the shared debug log,
 * so it clears the log before the call whose message it looks for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <queue>

#include "engine/core/Log.h"
#include "engine/render/art/Icons.h"
#include "tests/art/ArtTestSupport.h"

namespace duel::art {
namespace {

using testing::sameRgb;

// The image belongs to the texture, not to the sprite, so with a temporary sprite the reference
// lasts only while another owner holds that texture.
const Image& pixels(const Sprite& s) { return s.texture->image(); }

// Unit icon frame (-1 … 1, y up) to the pixel under it.
Color atUnit(const Image& img, Vec2 v) {
  // One unit is half the width less the edge margin. Height plays no part in it, so this frame
  // suits square icons.
  float unit = img.width * 0.5f - kEdgeMargin;
  return testing::at(img, Vec2(img.width, img.height) * 0.5f + v * unit);
}

// Separate blobs of pixels that pass `keep`, touching by their sides.
int blobs(const Image& img, const std::function<bool(Color)>& keep) {
  // One flag per pixel, set when a pixel is queued rather than when it is taken out, so none is
  // queued twice.
  std::vector<char> seen(static_cast<std::size_t>(img.width) * img.height, 0);
  int count = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // A pixel already seen belongs to a blob counted earlier. One that is new and passes `keep`
      // starts the next blob, and the fill below claims the rest of it.
      if (seen[y * img.width + x] || !keep(img.pixel(x, y))) continue;
      ++count;
      std::queue<std::pair<int, int>> todo;
      todo.push({x, y});
      seen[y * img.width + x] = 1;
      while (!todo.empty()) {
        auto [cx, cy] = todo.front();
        todo.pop();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          int nx = cx + dx, ny = cy + dy;
          // The bounds test has to come first, since the index into `seen` is valid only for
          // pixels inside the image.
          if (!img.contains(nx, ny) || seen[ny * img.width + nx] || !keep(img.pixel(nx, ny))) continue;
          seen[ny * img.width + nx] = 1;
          todo.push({nx, ny});
        }
      }
    }
  return count;
}

// Opaque runs along one pixel row.
int runsInRow(const Image& img, int row) {
  int runs = 0;
  bool inside = false;
  for (int x = 0; x < img.width; ++x) {
    bool now = img.pixel(x, row).a > 0.5f;
    if (now && !inside) ++runs;
    inside = now;
  }
  return runs;
}

TEST(ArtIcons, DiceShowTheirNumberOfPips) {
  // Two pips that touched would merge into one blob and make the count too low.
  for (int value = 1; value <= 6; ++value) {
    const Image& img = pixels(dice(96, value));
    EXPECT_EQ(blobs(img, [](Color c) { return c.a > 0.5f && sameRgb(c, palette::ink, 0.1f); }), value) << value;
  }
  DebugLog::clear();
  // A face above 6 shares the texture of face 6, and the log names the number that was asked for.
  EXPECT_EQ(dice(96, 9).texture, dice(96, 6).texture);
  EXPECT_TRUE(testing::logged("a die has no face 9"));
}

TEST(ArtIcons, HandShowsFourSeparateFingersAboveThePalm) {
  const Image& img = pixels(hand(128));
  float unit = 64.f - kEdgeMargin;
  // Heights are measured upward but rows run downward, hence the flip: in this image of 128 rows a
  // height of 64 lands on row 127 - 64 = 63.
  int row = img.height - 1 - static_cast<int>(64.f + 0.35f * unit);
  EXPECT_EQ(runsInRow(img, row), 4);
  // Lower down, palm and fingers are one piece.
  EXPECT_EQ(runsInRow(img, img.height - 1 - static_cast<int>(64.f - 0.3f * unit)), 1);
}

TEST(ArtIcons, MarksAndArrowsReadTheRightWay) {
  EXPECT_EQ(atUnit(pixels(cross(64, colors::red)), {0, 0}), colors::red);
  EXPECT_EQ(atUnit(pixels(nought(64, colors::blue)), {0, 0}).a, 0.f);
  EXPECT_EQ(atUnit(pixels(nought(64, colors::blue)), {0.7f, 0}), colors::blue);

  // The tallest column of an arrow is its head.
  auto headColumn = [](const Image& img) {
    // Starting the best count at -1 makes column 0 win even in an empty image; the strict
    // comparison keeps the leftmost of equally tall columns.
    int best = 0, bestCount = -1;
    for (int x = 0; x < img.width; ++x) {
      int n = 0;
      for (int y = 0; y < img.height; ++y) n += img.pixel(x, y).a > 0.5f;
      if (n > bestCount) best = x, bestCount = n;
    }
    return best;
  };
  // The limits are the middles of the two images, 120 and 64 pixels wide: one head lies in the
  // right half, the other in the left.
  EXPECT_GT(headColumn(pixels(arrow(120, 40, colors::red))), 60);
  EXPECT_LT(headColumn(pixels(backArrow(64))), 32);
}

TEST(ArtIcons, FacesAndBadgesDifferByWhatTheyShow) {
  const Image& happy = pixels(face(64, Mood::Happy));
  const Image& neutral = pixels(face(64, Mood::Neutral));
  const Image& angry = pixels(face(64, Mood::Angry));
  EXPECT_NE(happy.rgba, neutral.rgba);
  EXPECT_NE(happy.rgba, angry.rgba);
  EXPECT_NE(neutral.rgba, angry.rgba);
  // A smile's corners turn up, a frown's down.
  EXPECT_TRUE(sameRgb(atUnit(happy, {0, -0.5f}), palette::ink, 0.05f));
  EXPECT_FALSE(sameRgb(atUnit(angry, {0, -0.5f}), palette::ink, 0.3f));
  EXPECT_NE(pixels(numberBadge(64, 1, colors::red)).rgba, pixels(numberBadge(64, 7, colors::red)).rgba);
}

TEST(ArtIcons, LongNumbersStillFitInsideTheBadge) {
  for (int number : {8, 42, 100, -35, 12345}) {
    const Image& img = pixels(numberBadge(96, number, colors::blue));
    int ink = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        Color c = img.pixel(x, y);
        if (c.a < 1.f || !sameRgb(c, colors::white, 0.02f)) continue;
        ++ink;
        // The pixel's centre in the icon's unit frame. The rows are not flipped because only the
        // distance from the middle is used.
        Vec2 v = (Vec2(x + 0.5f, y + 0.5f) - Vec2(48.f)) / (48.f - kEdgeMargin);
        EXPECT_LT(glm::length(v), 0.8f) << number << " at " << x << "," << y;
      }
    // Without this, a badge that showed no digits at all would pass the loop above.
    EXPECT_GT(ink, 20) << number;
  }
}

TEST(ArtIcons, TinyIconsStaySafe) {
  const std::function<Sprite(int)> makers[] = {
      [](int s) { return hand(s); },           [](int s) { return ball(s, colors::red); },
      [](int s) { return coin(s); },           [](int s) { return cross(s, colors::red); },
      [](int s) { return nought(s, colors::blue); }, [](int s) { return crown(s); },
      [](int s) { return trophy(s); },         [](int s) { return backArrow(s); },
      [](int s) { return check(s); },          [](int s) { return face(s, Mood::Happy); },
      [](int s) { return clock(s, colors::blue); }, [](int s) { return numberBadge(s, 3, colors::red); },
      [](int s) { return dice(s, 4); },        [](int s) { return star(s, colors::red); },
      [](int s) { return heart(s, colors::red); },  [](int s) { return arrow(s, s, colors::red); },
  };
  // At these sizes the edge margin takes up much or all of the icon, yet each maker must still
  // return an image of exactly the size asked for.
  for (const auto& make : makers)
    for (int size = 1; size <= 5; ++size) EXPECT_EQ(make(size).pixelSize(), Vec2(size)) << size;
}

}  // namespace
}  // namespace duel::art
