#include "KnifeThrowFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::testing;

namespace {
using KnifeMatch = KnifeThrowFixture;
}  // namespace

// Red is checked first; the winning point stops the target and the
// touches, the panel comes 2 s later without the fanfare, the menu 2 s after.
TEST_F(KnifeMatch, TheFirstToMaxScoreWinsOnceAndTheMenuOpensFourSecondsLater) {
  startPlaying(true);
  manager->player1Score = manager->maxScore - 1;
  manager->player2Score = manager->maxScore - 1;
  KnifeObject *reds = red->knife.get();
  tapRed();
  tapBlue();  // a frame behind red's
  runUntil([reds] { return reds->isStuck; }, 1.f);
  ASSERT_TRUE(reds->isStuck);
  const double won = now();
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_EQ(manager->player1Score, manager->maxScore);
  EXPECT_FALSE(manager->input->enabled());
  EXPECT_FALSE(target()->isUpdating);
  // Blue's knife, already on its way, strikes a stopped target: no point, no
  // second win.
  runFor(0.5);
  EXPECT_EQ(manager->player2Score, manager->maxScore - 1);
  runTo(won + StartPanelManager::kPanelDelay - 0.05);
  EXPECT_FALSE(manager->completePanelRed->activeSelf());
  runTo(won + StartPanelManager::kPanelDelay + 0.05);
  EXPECT_TRUE(manager->completePanelRed->activeSelf());
  EXPECT_FALSE(manager->completePanelBlue->activeSelf());
  EXPECT_FALSE(manager->source->isPlaying() && manager->source->clip() == manager->win);
  EXPECT_EQ(reports("Event", "Complete"), 1);
  runTo(won + StartPanelManager::kPanelDelay + StartPanelManager::kHomeDelay + 0.1);
  EXPECT_TRUE(inMenu());
}

// Points from earlier targets count: a match runs over several targets.
TEST_F(KnifeMatch, PointsCarryFromTargetToTargetUntilASideWins) {
  startPlaying(true);
  int targets = 1;
  KnifeTarget *last = target();
  while (!manager->isCompleted && now() < 120.0) {
    if (red->knife) throwAndLand(*red);
    if (blue->knife) throwAndLand(*blue);
    if (!red->knife && !blue->knife) runUntil([this] { return red->knife || manager->isCompleted; }, 4.f);
    if (target() != last) {
      ++targets;
      last = target();
    }
  }
  EXPECT_TRUE(manager->isCompleted);
  EXPECT_GE(targets, 3);
  EXPECT_EQ(std::max(manager->player1Score, manager->player2Score), manager->maxScore);
}

TEST_F(KnifeMatch, BackLeavesAtOnceWithTheExitReport) {
  startPlaying(true);
  h.pressBack();
  h.step();
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Event", "Exit"), 1);
}

// Both sides throw and score from the keyboard alone.
TEST_F(KnifeMatch, EachSideScoresFromTheKeyboardAlone) {
  startPlaying(true);
  h.tapKey(Key::Space);
  runFor(0.5);
  h.tapKey(Key::Enter);
  runFor(0.5);
  EXPECT_EQ(manager->player1Score, 1);
  EXPECT_EQ(manager->player2Score, 1);
}

// Against the bot, blue's half takes no touches.
TEST_F(KnifeMatch, AgainstTheBotBluesHalfIsOff) {
  startPlaying(false, 0);
  EXPECT_FALSE(manager->input->collider2->entity().activeInHierarchy());
  EXPECT_FALSE(blue->entity().activeInHierarchy());
  EXPECT_TRUE(bot->isActive);
  EXPECT_EQ(bot->difficulty, Difficulty::Easy);
  tapRed();
  EXPECT_EQ(manager->player1Count, 5);
}

// On every screen the target with its knives fits between the icon
// columns, the ready knives sit inside their halves, and the icon rows stay
// on the screen and clear of the back button.
TEST_F(KnifeMatch, ScreensOfAnyShape) {
  for (const ScreenShape &shape : everyScreenAnd({{"landscape", {1920.f, 1080.f}}})) {
    SCOPED_TRACE(shape.name);
    startPlaying(true, 1, {.screen = shape.size});
    Camera *cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    const float half = cam->halfWidth();
    const float reach = target()->Radius() - red->knife->radiusOffset + 0.6f;  // a stuck knife's handle end
    auto *button = h.scene().find("BackButton");
    ASSERT_NE(button, nullptr);
    const Vec4 r = button->get<RectLayout>()->screenRect();
    // The icon columns' inner edge, in world units from the middle.
    const Vec4 first = manager->player1imgs.front()->entity().get<RectLayout>()->screenRect();
    const float columnInner = half - 2.f * half * (first.x + first.z) / shape.size.x;
    EXPECT_LT(reach, columnInner) << "stuck knives pass over the icons";
    const float knifeTop = blue->knife->transform().position().y + 0.6f;
    EXPECT_LT(knifeTop, cam->size);
    EXPECT_GT(blue->knife->transform().position().y - 0.6f, reach);
    for (const auto *row : {&manager->player1imgs, &manager->player2imgs})
      for (const Ref<UiImage> &icon : *row) {
        const Vec4 ir = icon->entity().get<RectLayout>()->screenRect();
        EXPECT_GE(ir.x, 0.f);
        EXPECT_GE(ir.y, 0.f);
        EXPECT_LE(ir.x + ir.z, shape.size.x + 0.5f);
        EXPECT_LE(ir.y + ir.w, shape.size.y + 0.5f);
        // Clear of the back button in red's corner.
        const bool apart = ir.y > r.y + r.w || ir.y + ir.w < r.y || ir.x > r.x + r.z || ir.x + ir.z < r.x;
        EXPECT_TRUE(apart);
      }
  }
}
