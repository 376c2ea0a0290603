// Sprites painted later: one texture from the start, its placeholder shown
// until its steps have run, the painted pixels then in the same texture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/render/art/TextureCache.h"

namespace duel::art {
namespace {

struct LaterPainting : ::testing::Test {
  LaterPainting() { TextureCache::shared().clear(); }
  ~LaterPainting() override { TextureCache::shared().clear(); }

  // A 16 × 16 sprite that waits under `key`, grey until painted red; the
  // steps it runs are written down in `steps`.
  Sprite later(const std::string& key) {
    return paintSpriteLater(
        key, Image(16, 16, kGrey),
        [this](Painter& p) {
          steps.push_back("paint");
          p.fill(shapes::roundedBox(p.centre(), p.centre(), 0.f), colors::red);
        },
        [this] { steps.push_back("prepare"); });
  }

  static constexpr Color kGrey = Color::hex(0x808080);
  std::vector<std::string> steps;
};

TEST_F(LaterPainting, ItShowsItsPlaceholderUntilItsStepsHaveRunOneAtATime) {
  Sprite s = later("wait");
  const TexturePtr texture = s.texture;
  texture->noteUploaded(texture->version());  // a backend shows the placeholder
  const std::uint64_t version = texture->version();
  EXPECT_TRUE(isWaiting(s));
  EXPECT_EQ(texture->pixel(8, 8), kGrey);
  EXPECT_TRUE(steps.empty());  // nothing runs before its turn

  EXPECT_TRUE(paintStep(s));
  EXPECT_EQ(steps, std::vector<std::string>{"prepare"});
  EXPECT_TRUE(isWaiting(s));
  EXPECT_EQ(texture->pixel(8, 8), kGrey);

  EXPECT_TRUE(paintStep(s));
  EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "paint"}));
  EXPECT_FALSE(isWaiting(s));
  EXPECT_EQ(s.texture, texture);  // the same texture, so whoever shows it sees the picture arrive
  EXPECT_EQ(texture->pixel(8, 8), colors::red);
  EXPECT_GT(texture->version(), version);  // and the backend sends it again

  EXPECT_FALSE(paintStep(s));
  EXPECT_FALSE(finishPainting(s));
  EXPECT_EQ(steps.size(), 2u);
}

TEST_F(LaterPainting, AskingForItsPicturesPaintsItAtOnceAndOnlyOnce) {
  // Finishing runs every step left; asking for the key as a painted sprite finishes it too.
  Sprite a = later("a");
  EXPECT_TRUE(finishPainting(a));
  EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "paint"}));

  steps.clear();
  Sprite b = later("b");
  Sprite again = paintSprite("b", 16, 16, [](Painter&) { ADD_FAILURE() << "painted afresh"; });
  EXPECT_EQ(again.texture, b.texture);
  EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "paint"}));
  EXPECT_EQ(b.texture->pixel(8, 8), colors::red);

  // Asking again for a waiting key gives its texture and paints nothing.
  steps.clear();
  Sprite c = later("c");
  EXPECT_EQ(later("c").texture, c.texture);
  EXPECT_TRUE(steps.empty());
}

TEST_F(LaterPainting, APaintingThatAsksForItselfGetsThePlaceholder) {
  Sprite self;
  self = paintSpriteLater("self", Image(8, 8, kGrey), [&](Painter& p) {
    Sprite inside = paintSprite("self", 8, 8, [](Painter&) { ADD_FAILURE() << "painted twice"; });
    EXPECT_EQ(inside.texture->pixel(4, 4), kGrey);
    p.fill(shapes::circle(p.centre(), 3.f), colors::blue);
  });
  EXPECT_TRUE(finishPainting(self));
  EXPECT_EQ(self.texture->pixel(4, 4), colors::blue);
}

TEST_F(LaterPainting, ForgottenOrReleasedWorkIsNeverDone) {
  TextureCache& cache = TextureCache::shared();
  { Sprite dropped = later("dropped"); }
  Sprite kept = later("kept");
  EXPECT_EQ(cache.waitingCount(), 2u);
  cache.releaseUnused();
  EXPECT_EQ(cache.waitingCount(), 1u);  // nobody holds "dropped": its painting goes with it
  EXPECT_TRUE(isWaiting(kept));

  cache.forget("kept");
  EXPECT_FALSE(isWaiting(kept));
  EXPECT_FALSE(finishPainting(kept));  // no longer the cache's sprite: left as it is
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(kept.texture->pixel(8, 8), kGrey);
}

}  // namespace
}  // namespace duel::art
