#include "ArcheryFixture.h"

#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"
#include "tests/support/ScreenShapes.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct KeysAndScreens : ArcheryFixture {
  // Holds the main key, steers with a direction key for `frames`, lets go.
  void aimAndShoot(Key main, Key steer, int frames) {
    h.pressKey(main);
    h.step();
    if (frames > 0) {
      h.pressKey(steer);
      h.step(frames);
      h.releaseKey(steer);
    }
    h.releaseKey(main);
    h.step(2);
  }
};
}  // namespace

// Both sides play from the keyboard alone: hold, steer, let go, and the
// arrows break targets for the side that shot them.
TEST_F(KeysAndScreens, BothSidesScoreFromTheKeyboardAlone) {
  startPlaying(true);
  // The wall of targets across the middle: straight shots break the middle ones.
  aimAndShoot(Key::Space, Key::A, 0);
  aimAndShoot(Key::Enter, Key::Left, 0);
  h.run(2.f);
  int redBefore = manager->player1Score, blueBefore = manager->player2Score;
  // Then each steers a little to one side for the next target.
  aimAndShoot(Key::Space, Key::D, 14);
  aimAndShoot(Key::Enter, Key::Right, 14);
  h.run(3.f);
  EXPECT_GE(manager->player1Score + manager->player2Score, 2);
  EXPECT_GT(manager->player1Score, 0);
  EXPECT_GT(manager->player2Score, 0);
  (void)redBefore;
  (void)blueBefore;
}

// On every screen shape the bows, the arrow icons and every target of every
// set are on the screen, and no target sits under the back control.
TEST_F(KeysAndScreens, EverythingIsOnScreenAndClearOfTheBackControl) {
  for (const ScreenShape& shape : everyScreenAnd()) {
    start(true, 1, 1, shape.size);
    Camera* cam = Camera::main(h.scene());
    const float hw = cam->halfWidth(), hh = cam->size;
    auto onScreen = [&](Vec2 p, float r) { return std::abs(p.x) + r <= hw + 1e-3f && std::abs(p.y) + r <= hh + 1e-3f; };
    EXPECT_TRUE(onScreen(red->bow->transform().position2(), 0.9f)) << shape.name;
    EXPECT_TRUE(onScreen(blue->bow->transform().position2(), 0.9f)) << shape.name;
    for (auto& icon : manager->arrowsPlayer1) EXPECT_TRUE(onScreen(icon->transform().position2(), 0.4f)) << shape.name;
    for (auto& icon : manager->arrowsPlayer2) EXPECT_TRUE(onScreen(icon->transform().position2(), 0.4f)) << shape.name;
    // The back control, where the interface lays it out on this screen.
    Entity* backButton = h.scene().find("BackButton");
    ASSERT_NE(backButton, nullptr);
    const Vec4 rect = backButton->get<RectLayout>()->screenRect();
    const Vec2 back = Vec2(cam->screenToWorld(Vec2(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f)));
    const float backRadius = glm::length(Vec2(rect.z, rect.w)) * 0.5f * 2.f * cam->size / h.engine().screenSize.y;
    for (std::size_t i = 0; i < manager->targetSets.size(); ++i) {
      Entity* set = h.scene().spawn(manager->targetSets[i], Vec3(0.f));
      for (auto& t : set->get<TargetSet>()->targets) {
        const Vec2 p = t->transform().position2();
        EXPECT_TRUE(onScreen(p, 0.42f)) << shape.name << " set " << i;
        EXPECT_GT(glm::length(p - back), 0.42f + backRadius) << shape.name << " set " << i;
      }
      set->destroy();
    }
    h.step();
  }
}
