// The table on phones and tablets: the board inside the view and clear of
// the back button, each tray between the board and its player's edge, the
// roll control over its die, and every token still a finger's size.
#include "LudoFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"

using namespace duel;
using namespace duel::ludo;

namespace {

// A finger's contact is about a centimetre; on a phone's 1080 pixels across
// (some 6.5 cm) that is some 160 pixels, and a token's touch area may not be
// much smaller than half of it.
constexpr float kMinTouchShareOfWidth = 0.07f;

struct Screens : ludo::testing::LudoFixture, ::testing::WithParamInterface<duel::testing::ScreenShape> {};

Vec4 worldRect(const SpriteRenderer& r) {
  WorldRect w = r.worldBounds();
  return {w.min.x, w.min.y, w.max.x, w.max.y};
}

}  // namespace

TEST_P(Screens, TheBoardAndBothTraysFitClearOfTheBackButton) {
  open(true, 1, {.screen = GetParam().size});
  const Camera& cam = *Camera::main(h.scene());
  const Vec4 board = worldRect(*h.find("BoardPicture")->get<SpriteRenderer>());
  EXPECT_GE(board.x, -cam.halfWidth());
  EXPECT_LE(board.z, cam.halfWidth());

  const Vec4 b = h.find("BackButton")->get<RectLayout>()->screenRect();
  const Vec3 lo = cam.screenToWorld(Vec2(b.x, b.y)), hi = cam.screenToWorld(Vec2(b.x + b.z, b.y + b.w));
  const Vec4 back{lo.x, lo.y, hi.x, hi.y};
  auto clearOfBack = [&](const Vec4& r) { return r.z < back.x || r.x > back.z || r.w < back.y || r.y > back.w; };
  EXPECT_TRUE(clearOfBack(board)) << "the board keeps clear of the back button";

  const Vec4 redTray = worldRect(*h.find("RedTray")->findChild("TrayBase")->get<SpriteRenderer>());
  const Vec4 blueTray = worldRect(*h.find("BlueTray")->findChild("TrayBase")->get<SpriteRenderer>());
  EXPECT_TRUE(clearOfBack(redTray));
  EXPECT_TRUE(clearOfBack(blueTray));
  EXPECT_GE(redTray.x, -cam.halfWidth());
  EXPECT_LE(redTray.z, cam.halfWidth());
  EXPECT_GE(redTray.y, -cam.size);
  EXPECT_LE(redTray.w, board.y) << "red's tray lies below the board";
  EXPECT_GE(blueTray.y, board.w) << "blue's tray lies above it";
  EXPECT_LE(blueTray.w, cam.size);

  for (LudoPlayer* side : {&red(), &blue()}) {
    const Vec4 button = side->_onDice.front()->get<RectLayout>()->screenRect();
    const Vec2 centre{button.x + button.z * 0.5f, button.y + button.w * 0.5f};
    const Vec2 die = h.worldToScreen(side->_myDice->transform().position());
    EXPECT_LT(glm::distance(centre, die), 2.f) << "the roll control lies over its die";
  }

  auto* touch = token(red(), 0).entity().get<CircleCollider>();
  const float diameter = 2.f * touch->radius() * touch->transform().lossyScale().x;
  EXPECT_GE(diameter / (2.f * cam.halfWidth()), kMinTouchShareOfWidth);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Screens,
                         ::testing::ValuesIn(duel::testing::everyScreenAnd({{"small phone", duel::testing::kSmallPhone}})),
                         duel::testing::shapeTestName);
