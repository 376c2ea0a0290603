#pragma once
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFrame.h"
#include "games/arena/paintfight/Drawable.h"
#include "games/arena/paintfight/PaintFightManager.h"
#include "games/arena/paintfight/PaintFightRollerBot.h"
#include "games/arena/paintfight/PaintFightRollerControl.h"
#include "tests/support/GameFixture.h"

namespace duel::testing {

using namespace duel::paintfight;

// The paint fight scene from the catalogue, its first frame stepped.
struct PaintFightFixture : GameFixture {
  PaintFightManager* manager = nullptr;
  PaintFightRollerControl* red = nullptr;
  PaintFightRollerControl* blue = nullptr;
  PaintFightRollerBot* bot = nullptr;
  paintfight::Drawable* redPainter = nullptr;
  paintfight::Drawable* bluePainter = nullptr;
  PixelTexture* canvas = nullptr;

  static constexpr int kDab = 41 * 41;

  void start(bool pvp, int difficulty = 1, Vec2 screen = kPhone, std::uint64_t seed = 3) {
    openGame("PaintFight", modeOf(pvp), difficulty, {.screen = screen, .seed = seed});
    manager = h.findComponent<PaintFightManager>();
    ASSERT_NE(manager, nullptr);
    red = h.find("RedRoller")->get<PaintFightRollerControl>();
    blue = manager->_blueRollerController.get();
    bot = manager->_paintFightRollerBot.get();
    redPainter = manager->painters[0].get();
    bluePainter = manager->painters[1].get();
    ASSERT_TRUE(red && blue && bot && redPainter && bluePainter);
    canvas = redPainter->drawable_texture.get();
    ASSERT_NE(canvas, nullptr);
  }

  double untilBattle(float maxSeconds = 5.f) {
    EXPECT_TRUE(h.runUntil([this] { return manager->isBattleTime; }, maxSeconds));
    return now();
  }

  int redPixels() const { return manager->paintedPixels(true); }
  int bluePixels() const { return manager->paintedPixels(false); }

  // A joystick's base centre on the screen, and the screen pixels of its radius.
  static Vec2 stickCentre(const Joystick& j) {
    UiFrame f = j.rect()->frame();
    return f.toScreenPoint(f.localCenter());
  }
  static float stickRadius(const Joystick& j) { return j.baseSize * 0.5f * j.rect()->canvasScale(); }
  // A finger lands on the stick's centre and pushes it `push` (screen axes, length up to 1).
  void hold(const Joystick& j, int finger, Vec2 push = Vec2(0.f)) {
    h.press(finger, stickCentre(j));
    h.step();
    if (push != Vec2(0.f)) {
      h.move(finger, stickCentre(j) + push * stickRadius(j));
      h.step();
    }
  }
  void letGo(int finger) {
    h.release(finger);
    h.step();
  }

  // Puts a roller somewhere at once (the next physics step takes the body along).
  static void place(Component& roller, Vec2 at) { roller.transform().setPosition({at, 0.f}); }
  Vec2 canvasHalfSize() const {
    return redPainter->spriteRenderer->drawnSize() * 0.5f;
  }
};

}  // namespace duel::testing
