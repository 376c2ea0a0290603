#pragma once
#include "engine/ui/Joystick.h"
#include "games/arena/redlight/RedGreenLightRunner.h"
#include "shell/GameModes.h"

namespace duel {

// A human runner, steered by its side's floating joystick: forwards and
// sideways at full speed, never back. Moving while the doll aims is fatal;
// a stick let go (its base hidden) stands the runner still.
class RedGreenLightPlayer : public RedGreenLightRunner {
 public:
  Player player = Player::Player1;
  Ref<Joystick> joystick;

  bool isRed() const override { return player == Player::Player1; }

  // The step the stick asks for, as a unit direction or zero: the backward
  // part is dropped before the length is made whole, so pushing down and to
  // the side runs sideways at full speed and straight down stands still.
  static Vec2 runDirection(Vec2 stick);

  void onFrame() override;
};

}  // namespace duel
