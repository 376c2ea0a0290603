#include <cmath>

#include "PingPongFixture.h"

using namespace duel;
using namespace duel::testing;

namespace {
struct PingPongKeys : PingPongFixture {
  // The server, from its keys alone: hold the main action on the paddle,
  // drag it behind the ball, then swing forward and to the right through it.
  void serveFromKeys() {
    const bool redServes = manager->playerTurn == 1;
    PingPongPlayer* paddle = redServes ? red : blue;
    const float forward = redServes ? 1.f : -1.f;
    const Key main = redServes ? Key::Space : Key::Enter;
    const Key up = redServes ? Key::W : Key::Up, down = redServes ? Key::S : Key::Down;
    const Key left = redServes ? Key::A : Key::Left, right = redServes ? Key::D : Key::Right;
    const Vec2 behind = ballAt() - Vec2(0.f, forward * 0.9f);
    h.pressKey(main);
    h.step(2);
    // Closed loop on the paddle: each frame hold the keys towards the goal.
    auto steer = [&](Vec2 goal, float seconds) {
      for (double end = now() + seconds; now() < end && !ball->isMoving;) {
        const Vec2 d = goal - paddle->transform().position2();
        for (Key k : {up, down, left, right}) h.releaseKey(k);
        if (std::abs(d.x) > 0.1f) h.pressKey(d.x > 0.f ? right : left);
        if (std::abs(d.y) > 0.1f) h.pressKey(d.y > 0.f ? up : down);
        h.step();
      }
    };
    steer(behind, 2.f);
    for (Key k : {up, down, left, right}) h.releaseKey(k);
    h.pressKey(redServes ? up : down);
    h.pressKey(right);
    runUntil([&] { return ball->isMoving; }, 2.f);
    for (Key k : {up, down, left, right, main}) h.releaseKey(k);
    h.step();
  }
};
}  // namespace

// Two players on one keyboard: each serves from its keys and both score.
TEST_F(PingPongKeys, BothSidesScoreFromTheKeyboardAlone) {
  start(true);
  runFor(3.5);  // past the start panel
  for (int point = 0; point < 8 && (manager->player1Score == 0 || manager->player2Score == 0); ++point) {
    toServe();
    serveFromKeys();
    const int before = manager->player1Score + manager->player2Score;
    ASSERT_TRUE(runUntil([&] { return manager->player1Score + manager->player2Score > before; }, 6.f));
  }
  EXPECT_GT(manager->player1Score, 0);
  EXPECT_GT(manager->player2Score, 0);
}
