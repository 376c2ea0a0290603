/*
 * Paints small square pictures from vector shapes at the pixel size asked for. Each function makes
 * a key from a name, the size and the arguments that affect the picture, then passes it to icon()
 * with a drawing callback; icon() wraps the painter it is given in an IconFrame, so the same
 * coordinates serve at any size. Fills go on back to front, later ones covering earlier ones.
 * Parts united before a fill count as one shape, with a single edge band around the whole.
 */
#include "engine/render/art/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/art/Digits.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"

namespace duel::art {

using namespace shapes;

namespace {

// Icons are drawn in a frame of -1 … 1 each way (y up) that fills the
// image inside its clear border.
class IconFrame {
 public:
  // The shorter half of the image sets the unit, less the border. The floor of 0.5 keeps the scale
  // positive when an image is too small to hold the border.
  explicit IconFrame(Painter& p) : painter_(p), centre_(p.centre()), unit_(std::max(std::min(centre_.x, centre_.y) - kEdgeMargin, 0.5f)) {}

  Vec2 at(Vec2 v) const { return centre_ + v * unit_; }
  float length(float v) const { return v * unit_; }
  Shape place(const Shape& s) const { return s.scale(unit_).translate(centre_); }

  void fill(const Shape& s, Color c) const { painter_.fill(place(s), c); }
  void fill(const Shape& s, const Paint& paint) const { painter_.fill(place(s), paint); }
  // Fill with a darker band of `edge` inside the edge.
  void fillEdged(const Shape& s, Color c, float edge, float darker = 0.3f) const {
    // The fill is pulled in by half the band's width: it stays clear of the outer contour, where
    // its lighter colour could show through, yet still reaches under the band so no seam opens
    // between them.
    fill(s.offset(-edge * 0.5f), c);
    fill(s.outline(edge, StrokeAlign::Inside), shade(c, -darker));
  }

 private:
  Painter& painter_;
  Vec2 centre_;
  float unit_;
};

// The callbacks capture their arguments by reference, so they have to run before the calling
// function returns. An argument that alters the picture belongs in the key as well, or two
// different pictures would share one.
Sprite icon(const SpriteKey& key, int sizePx, const std::function<void(const IconFrame&)>& draw) {
  return paintSprite(key, sizePx, sizePx, [&](Painter& p) { draw(IconFrame(p)); });
}

}  // namespace

Sprite hand(int sizePx, Color color) {
  return icon(SpriteKey("hand", sizePx, color), sizePx, [&](const IconFrame& f) {
    // Fingers splay a little from the knuckles; the small gaps between them
    // become dark lines under the edge band.
    std::vector<Shape> parts{roundedBox({0.f, -0.36f}, {0.47f, 0.42f}, 0.3f)};
    // Neighbouring knuckles lie about 0.25 apart and the fingers are 0.22 thick, which leaves the
    // narrow gaps at the base.
    const Vec2 knuckles[4] = {{-0.37f, -0.1f}, {-0.123f, -0.06f}, {0.123f, -0.06f}, {0.37f, -0.1f}};
    const Vec2 tips[4] = {{-0.48f, 0.32f}, {-0.17f, 0.6f}, {0.13f, 0.66f}, {0.42f, 0.52f}};
    for (int i = 0; i < 4; ++i) parts.push_back(capsule(knuckles[i], tips[i], 0.11f));
    parts.push_back(capsule({0.3f, -0.54f}, {0.8f, -0.14f}, 0.13f));
    // The thumb reaches to 0.93 on the right but the fingers only to -0.59 on the left, so the
    // shift brings the hand to roughly -0.74 … 0.78, near the middle.
    f.fillEdged(unite(parts).translate({-0.15f, 0.02f}), color, 0.06f);
  });
}

Sprite ball(int diameterPx, Color color) {
  return icon(SpriteKey("ball", diameterPx, color), diameterPx, [&](const IconFrame& f) {
    // Only the shape is placed by fill(); a paint is used as it comes, in image pixels, so its
    // centre and radius are converted here.
    f.fill(circle({0.f, 0.f}, 1.f), radialGradient(f.at({-0.35f, 0.4f}), f.length(1.5f), shade(color, 0.3f),
                                                    shade(color, -0.25f)));
    f.fill(circle({-0.36f, 0.42f}, 0.2f), colors::white.withAlpha(0.8f));
  });
}

Sprite coin(int diameterPx, Color color) {
  return icon(SpriteKey("coin", diameterPx, color), diameterPx, [&](const IconFrame& f) {
    // The full disc goes down first, and the smaller one over it leaves a darker rim 0.16 wide.
    f.fill(circle({0.f, 0.f}, 1.f), shade(color, -0.2f));
    f.fill(circle({0.f, 0.f}, 0.84f), color);
    f.fill(ring({0.f, 0.f}, 0.7f, 0.64f), shade(color, -0.15f));
    f.fill(star({0.f, 0.f}, 5, 0.42f, 0.18f), shade(color, -0.18f));
    // The glint is 0.07 wide around radius 0.76, so it lies between the inner ring, which ends at
    // 0.7, and the rim, which starts at 0.84.
    f.fill(arc({0.f, 0.f}, 0.76f, 105.f, 160.f, 0.07f), colors::white.withAlpha(0.7f));
  });
}

Sprite cross(int sizePx, Color color) {
  return icon(SpriteKey("cross", sizePx, color), sizePx, [&](const IconFrame& f) {
    // Both strokes are united and filled once, so a translucent colour does not darken where they
    // cross.
    f.fill(unite(capsule({-0.68f, -0.68f}, {0.68f, 0.68f}, 0.18f), capsule({-0.68f, 0.68f}, {0.68f, -0.68f}, 0.18f)),
           color);
  });
}

Sprite nought(int sizePx, Color color) {
  return icon(SpriteKey("nought", sizePx, color), sizePx,
              [&](const IconFrame& f) { f.fill(ring({0.f, 0.f}, 0.86f, 0.54f), color); });
}

Sprite crown(int sizePx, Color color) {
  return icon(SpriteKey("crown", sizePx, color), sizePx, [&](const IconFrame& f) {
    const Vec2 tips[3] = {{-0.78f, 0.5f}, {0.f, 0.66f}, {0.78f, 0.5f}};
    // The outline runs left to right, tips alternating with the valleys between them; the round
    // knobs added below sit on the same tips.
    Shape body = polygon({{-0.7f, -0.36f}, tips[0], {-0.36f, 0.06f}, tips[1], {0.36f, 0.06f}, tips[2], {0.7f, -0.36f}})
                     .offset(0.04f);
    std::vector<Shape> parts{body, roundedBox({0.f, -0.5f}, {0.78f, 0.18f}, 0.07f)};
    for (Vec2 t : tips) parts.push_back(circle(t, 0.12f));
    f.fillEdged(unite(parts), color, 0.06f);
    // These dots share the height of the band's centre line, -0.5, and come after the edged fill
    // so that it does not cover them.
    for (float x : {-0.42f, 0.f, 0.42f}) f.fill(circle({x, -0.5f}, 0.08f), shade(color, 0.6f));
  });
}

Sprite trophy(int sizePx, Color color) {
  return icon(SpriteKey("trophy", sizePx, color), sizePx, [&](const IconFrame& f) {
    Shape bowl = unite(roundedBox({0.f, 0.62f}, {0.56f, 0.24f}, 0.04f), circle({0.f, 0.4f}, 0.56f));
    Shape handles = unite(arc({0.56f, 0.5f}, 0.22f, -80.f, 80.f, 0.1f), arc({-0.56f, 0.5f}, 0.22f, 100.f, 260.f, 0.1f));
    // The pieces overlap a little: the stem's top at -0.1 lies inside the bowl, which reaches down
    // to -0.16, and its bottom at -0.5 runs into the foot, which starts at -0.48.
    Shape stem = unite(roundedBox({0.f, -0.3f}, {0.09f, 0.2f}), roundedBox({0.f, -0.56f}, {0.28f, 0.08f}, 0.03f));
    f.fillEdged(unite({bowl, handles, stem}), color, 0.05f);
    // Filled apart from the rest, so the base gets its own edge band and a visible line where it
    // meets the foot.
    f.fillEdged(roundedBox({0.f, -0.76f}, {0.48f, 0.13f}, 0.05f), shade(color, -0.25f), 0.05f);
    f.fill(star({0.f, 0.48f}, 5, 0.26f, 0.11f), shade(color, 0.55f));
  });
}

Sprite backArrow(int sizePx, Color color) {
  return icon(SpriteKey("backArrow", sizePx, color), sizePx, [&](const IconFrame& f) {
    f.fill(arrow({0.66f, 0.f}, {-0.7f, 0.f}, 0.2f, 0.6f, 1.1f).offset(0.08f), color);
  });
}

Sprite check(int sizePx, Color color) {
  return icon(SpriteKey("check", sizePx, color), sizePx, [&](const IconFrame& f) {
    f.fill(polyline({{-0.62f, 0.04f}, {-0.2f, -0.4f}, {0.66f, 0.5f}}, 0.3f), color);
  });
}

Sprite face(int sizePx, Mood mood, Color color) {
  return icon(SpriteKey("face", sizePx, static_cast<int>(mood), color), sizePx, [&](const IconFrame& f) {
    const Color ink = palette::ink;
    f.fillEdged(circle({0.f, 0.f}, 1.f), color, 0.07f, 0.25f);
    f.fill(unite(circle({-0.33f, 0.2f}, 0.12f), circle({0.33f, 0.2f}, 0.12f)), ink);
    switch (mood) {
      case Mood::Happy:
        // The arc passes through 270 degrees, the bottom of its circle, so the middle of the mouth
        // is at -0.5 and the corners rise to about -0.28.
        f.fill(arc({0.f, 0.02f}, 0.52f, 215.f, 325.f, 0.13f), ink);
        break;
      case Mood::Neutral:
        f.fill(capsule({-0.32f, -0.42f}, {0.32f, -0.42f}, 0.065f), ink);
        break;
      case Mood::Angry:
        // Here the arc is the top of a circle centred below the mouth: the middle is at -0.37 and
        // the corners drop to about -0.48.
        f.fill(arc({0.f, -0.82f}, 0.45f, 50.f, 130.f, 0.13f), ink);
        // The brows fall from 0.5 at the outer ends to 0.36 near the nose.
        f.fill(unite(capsule({-0.55f, 0.5f}, {-0.16f, 0.36f}, 0.065f), capsule({0.55f, 0.5f}, {0.16f, 0.36f}, 0.065f)),
               ink);
        break;
    }
  });
}

Sprite clock(int sizePx, Color rim) {
  return icon(SpriteKey("clock", sizePx, rim), sizePx, [&](const IconFrame& f) {
    f.fill(circle({0.f, 0.f}, 1.f), rim);
    f.fill(circle({0.f, 0.f}, 0.8f), palette::paper);
    std::vector<Shape> ticks;
    for (int h = 0; h < 12; ++h) {
      // Angles grow anticlockwise from the right, so hour 0 starts at 90 degrees and each hour
      // takes away 30: hour 3 comes out at 0, on the right.
      float a = glm::radians(90.f - 30.f * h);
      Vec2 dir(std::cos(a), std::sin(a));
      bool quarter = h % 3 == 0;
      // All ticks end at 0.66; those at 12, 3, 6 and 9 start further in and are thicker.
      ticks.push_back(capsule(dir * (quarter ? 0.54f : 0.6f), dir * 0.66f, quarter ? 0.05f : 0.03f));
    }
    f.fill(unite(ticks), palette::ink);
    // Ten past ten, the friendliest time a clock can show: the short hand
    // near ten, the long one on two.
    f.fill(unite(capsule({0.f, 0.f}, {-0.3f, 0.15f}, 0.06f), capsule({0.f, 0.f}, {0.42f, 0.25f}, 0.045f)),
           palette::ink);
    // Painted last, to cover the point where the two hands meet.
    f.fill(circle({0.f, 0.f}, 0.09f), rim);
  });
}

Sprite numberBadge(int sizePx, int number, Color fill, Color text) {
  return icon(SpriteKey("numberBadge", sizePx, number, fill, text), sizePx, [&](const IconFrame& f) {
    f.fill(circle({0.f, 0.f}, 1.f), fill);
    // Scales the text's own alpha, so a translucent text colour keeps its ring fainter still.
    f.fill(ring({0.f, 0.f}, 0.88f, 0.8f), text.withAlpha(text.a * 0.6f));
    std::string label = std::to_string(number);
    // One line of glyphs a unit high is 0.85 per glyph wide; fit it in the disc.
    float wide = label.size() * 0.85f - 0.25f;
    // One digit is 0.6 wide and would allow 1.83, so the cap of 0.9 holds; two are 1.45 wide and
    // shrink to about 0.76. A minus sign counts as a glyph too.
    float height = std::min(0.9f, 1.1f / wide);
    f.fill(digits(label, 0.17f).scale(height), text);
  });
}

Sprite dice(int sizePx, int value, Color fill, Color pips) {
  // Clamped before the key is made, so a value of 9 shares the key and picture of a 6.
  int shown = std::clamp(value, 1, 6);
  if (shown != value)
    DebugLog::write("art: a die has no face " + std::to_string(value) + "; showing " + std::to_string(shown));
  return icon(SpriteKey("dice", sizePx, shown, fill, pips), sizePx, [&](const IconFrame& f) {
    f.fillEdged(roundedBox({0.f, 0.f}, {0.92f, 0.92f}, 0.24f), fill, 0.06f, 0.15f);
    const float o = 0.48f;
    std::vector<Vec2> at;
    // The faces build on each other: odd ones have the centre pip, 2 and up add one diagonal, 4
    // and up the other, and 6 the middle pair. A 5 is thus 1 + 2 + 2.
    if (shown % 2 == 1) at.push_back({0.f, 0.f});
    if (shown >= 2) at.insert(at.end(), {{-o, -o}, {o, o}});
    if (shown >= 4) at.insert(at.end(), {{-o, o}, {o, -o}});
    if (shown == 6) at.insert(at.end(), {{-o, 0.f}, {o, 0.f}});
    std::vector<Shape> dots;
    for (Vec2 p : at) dots.push_back(circle(p, 0.16f));
    f.fill(unite(dots), pips);
  });
}

}  // namespace duel::art
