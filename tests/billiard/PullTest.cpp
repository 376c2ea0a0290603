// What a pull is worth on the table: how far the white ball runs, where the
// stick is drawn, and the turn banners a player reads.
#include <cmath>
#include <cstdio>

#include "BilliardFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

constexpr float kClothLength = 6.88f;  // between the top and bottom cushion noses
constexpr float kRailEdge = 3.8f;      // the outer edge of the top and bottom rails
// A thumb's easy pull on a phone: a quarter of the screen's height at the resting view.
constexpr float kThumbReach = 2.4f;

struct BilliardPull : BilliardFixture {
  void SetUp() override {
    start(true);
    toPlay();
  }
  // The white ball alone on the table.
  void emptyTable() {
    for (Entity* e : allObjectBalls()) e->setActive(false);
    h.step();
  }
  // Pulls straight up from the white ball on its spot (a shot down the
  // table and back along its middle, clear of every pocket) and returns the
  // length of the path it rolls until it lies still.
  float travelOfPull(float pull) {
    const Vec2 spot = at(cueBall);
    pullAndRelease({0.f, pull});
    float travelled = 0.f;
    Vec2 last = at(cueBall);
    for (int frame = 0; frame < 60 * 20; ++frame) {
      h.step();
      travelled += glm::distance(at(cueBall), last);
      last = at(cueBall);
      if (turns->canShoot) break;
    }
    place(cueBall, spot);
    h.step();
    return travelled;
  }
  SpriteRenderer* stickLook() { return h.find("CueStick")->get<SpriteRenderer>(); }
};

}  // namespace

TEST_F(BilliardPull, AThirdOfAThumbsPullSendsTheWhiteBallOverAThirdOfTheTable) {
  emptyTable();
  struct Row {
    float share;  // of a thumb's easy reach
    float travel = 0.f;
  };
  Row rows[] = {{0.1f}, {1.f / 3.f}, {0.5f}, {2.f / 3.f}, {1.f}};
  for (Row& r : rows) {
    r.travel = travelOfPull(r.share * kThumbReach);
    std::printf("pull %.2f units: power %.2f, the white ball rolls %.2f units (%.2f tables)\n",
                r.share * kThumbReach, cue->strikePower, r.travel, r.travel / kClothLength);
  }
  EXPECT_GT(rows[0].travel, 0.2f) << "even a tenth of the pull is a shot";
  EXPECT_GE(rows[1].travel, kClothLength / 3.f);
  EXPECT_NEAR(cue->strikePower, cue->maxPower, 1e-3f) << "a thumb's reach is the hardest shot";
  for (std::size_t i = 1; i < std::size(rows); ++i)
    EXPECT_GT(rows[i].travel, rows[i - 1].travel) << "a longer pull goes further";
}

TEST_F(BilliardPull, TheStickIsNeverDrawnPastTheTopOrBottomRail) {
  clearTable();
  // The white ball near each rail and in the middle; every direction of pull, short and long.
  const Vec2 spots[] = {{0.f, -3.2f}, {1.4f, -3.25f}, {-1.5f, 3.2f}, {0.f, 0.f}, {1.5f, -1.f}};
  int drawn = 0;
  for (Vec2 spot : spots)
    for (int k = 0; k < 16; ++k) {
      SCOPED_TRACE(::testing::Message() << "from " << spot.x << "," << spot.y << " pulled at " << k * 22.5f);
      place(cueBall, spot);
      h.step();
      const float a = glm::radians(k * 22.5f);
      const Vec2 dir{std::cos(a), std::sin(a)};
      h.pressWorld(0, spot);
      h.step();
      for (float pull : {0.5f, 1.5f, 3.f}) {
        h.moveWorld(0, spot + dir * pull);
        h.step();
        ASSERT_TRUE(cue->isAiming);
        if (!stickLook()->hasSprite()) continue;
        ++drawn;
        const WorldRect drawnAt = stickLook()->worldBounds();
        EXPECT_LE(drawnAt.max.y, kRailEdge + 1e-3f);
        EXPECT_GE(drawnAt.min.y, -kRailEdge - 1e-3f);
      }
      h.releaseWorld(0, spot);  // back where it began: no shot
      h.step();
    }
  EXPECT_GT(drawn, 150) << "the stick shows on nearly every pull";
}

TEST_F(BilliardPull, TheStickStartsAtItsTipAndKeepsItsFullLengthInTheMiddleOfTheTable) {
  clearTable();
  place(cueBall, {0.f, 0.f});
  h.step();
  h.pressWorld(0, {0.f, 0.f});
  h.step();
  h.moveWorld(0, {1.f, 0.f});
  h.step();
  const WorldRect drawnAt = stickLook()->worldBounds();
  const float tip = 1.f / BilliardCue::kDrawBackRatio + cue->cueStickOffset - 1.6f;  // the stick is 3.2 long
  EXPECT_NEAR(drawnAt.min.x, tip, 0.02f);
  EXPECT_NEAR(drawnAt.size().x, 3.2f, 0.02f);
}

struct BilliardBanner : BilliardFixture {
  UiImage* banner(const char* name) { return h.find(name)->get<UiImage>(); }
  float turnOf(const char* name) { return h.find(name)->transform().localEuler().z; }
};

TEST_F(BilliardBanner, AgainstTheBotBluesBannerFacesRedAndSaysItIsTheBotsTurn) {
  start(false);
  EXPECT_NEAR(turnOf("BlueTurnImg"), 0.f, 1e-3f) << "nobody sits on blue's side";
  EXPECT_NEAR(turnOf("RedTurnImg"), 0.f, 1e-3f);
  const Sprite botBanner = banner("BlueTurnImg")->sprite;
  start(true);
  EXPECT_NEAR(std::fabs(turnOf("BlueTurnImg")), 180.f, 1e-3f) << "it reads from blue's side of the table";
  EXPECT_NE(banner("BlueTurnImg")->sprite.texture, botBanner.texture) << "blue's own words, not the bot's";
}
