// Score pop-ups over a busy match: they never cover one another and never
// cover a snake's face.
#include <cstdio>

#include "SnakeEatFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arena/snakeeat/SnakeScorePopup.h"

using namespace duel;
using duel::testing::SnakeEatFixture;

namespace {

struct PopupPlacementTest : SnakeEatFixture, ::testing::WithParamInterface<duel::testing::ScreenShape> {
  PopupPlacementTest() : SnakeEatFixture(GetParam().size) {}

  // The pictures of the pop-ups that show this frame.
  std::vector<WorldRect> popupsShown() {
    std::vector<WorldRect> out;
    for (SnakeScorePopup* p : h.scene().findComponents<SnakeScorePopup>())
      if (p->entity().activeInHierarchy() && p->sprite && p->sprite->tint().a > 0.f)
        out.push_back(p->sprite->worldBounds());
    return out;
  }
  // A snake's face: its head from the back of the crown to the tip of the snout.
  static WorldRect face(const Snake& s) {
    const Vec2 at = s.transform().position2();
    return {at - Vec2(0.6f), at + Vec2(0.6f)};
  }

  struct Count {
    int frames = 0, popups = 0, overlaps = 0, facesCovered = 0;
  };

  // Both sides bite every `every` seconds for `seconds`, and every third
  // bite of each side has two balls of its own colour and one of the
  // other's waiting in its mouth, so pop-ups come in bunches.
  Count playBusyMatch(double seconds, double every) {
    Count c;
    manager->maxScore = 100000;  // nobody wins: the bites go on
    int bite = 0;
    double nextBite = now();
    const double end = now() + seconds;
    while (now() < end) {
      if (now() >= nextBite) {
        nextBite += every;
        ++bite;
        if (bite % 3 == 0) {
          auto reds = balls(Player::Player1), blues = balls(Player::Player2);
          const Vec2 r = biteSpot(*red), b = biteSpot(*blueSide());
          park(reds[0], r + Vec2(-0.4f, 0.f));
          park(reds[1], r + Vec2(0.4f, 0.f));
          park(blues[0], r + Vec2(0.f, 0.3f));
          park(blues[1], b + Vec2(-0.4f, 0.f));
          park(blues[2], b + Vec2(0.4f, 0.f));
          park(reds[2], b + Vec2(0.f, -0.3f));
        }
        h.pressWorld(1, kRedSpot);
        h.pressWorld(2, kBlueSpot);
        h.step();
        h.releaseWorld(1, kRedSpot);
        h.releaseWorld(2, kBlueSpot);
      }
      h.step();
      const std::vector<WorldRect> shown = popupsShown();
      ++c.frames;
      c.popups += static_cast<int>(shown.size());
      for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j)
          if (shown[i].overlaps(shown[j])) ++c.overlaps;
        for (const Snake* s : {static_cast<const Snake*>(red), static_cast<const Snake*>(blueSide())})
          if (shown[i].overlaps(face(*s))) ++c.facesCovered;
      }
    }
    return c;
  }
};

}  // namespace

TEST_P(PopupPlacementTest, PopupsNeverCoverEachOtherOrASnakesFace) {
  startWithBalls(true);
  const Count c = playBusyMatch(40.0, 0.45);
  std::printf("pop-ups on %s: %d frames, %d pop-up frames, %d overlapping pairs, %d faces covered\n",
              GetParam().name, c.frames, c.popups, c.overlaps, c.facesCovered);
  EXPECT_GT(c.popups, c.frames) << "the match must keep several pop-ups out at once";
  EXPECT_EQ(c.overlaps, 0);
  EXPECT_EQ(c.facesCovered, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupPlacementTest,
                         ::testing::ValuesIn(duel::testing::everyScreenAnd()),
                         duel::testing::shapeTestName);
