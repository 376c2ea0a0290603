#pragma once
#include "games/arena/snakeeat/Snake.h"

namespace duel {

// The computer's blue snake. Every so often it looks at the balls around
// its lunge point and lunges when its own colour is there to be eaten and
// little of red's; whatever it sees, it lunges at least every few seconds.
// How often it looks, and how often a look is a real one, grow with its
// difficulty.
class SnakeBot : public Snake {
 public:
  Difficulty difficulty = Difficulty::Medium;
  bool isActive = false;    // acts only while set (the start panel sets it)
  float time = 0.f;         // seconds since the last look
  float targetTime = 2.f;   // seconds between looks; the first comes after 2 s
  float launchTime = 0.f;   // seconds since the last lunge it started

  // One row of the difficulty table.
  struct Skill {
    float minLook, maxLook;  // range of the next wait between looks, seconds
    int lookFrom;            // a look is real when a roll of 1 … 100 is at least this
  };
  static const Skill& SkillOf(Difficulty d);

  static constexpr Vec2 kLookBox{4.f, 4.f};  // the area around the lunge point it weighs
  static constexpr int kOwnBallsWanted = 2;  // at least this many blue balls there …
  static constexpr int kRedBallsAllowed = 1; // … and at most this many red ones
  static constexpr float kLungeAtLeastEvery = 5.f;  // seconds

  Player side() const override { return Player::Player2; }

  // Lunges when the balls around the lunge point are worth a bite.
  void AdvancedDetect();
  // True when a roll of 1 … 100 is at most the percentage (held to 1 … 100).
  bool PercentChance(int percent) const;

  void onFrame() override;
};

}  // namespace duel
