#pragma once
#include "games/reflex/jumpchicken/JumpChicken.h"
#include "shell/GameModes.h"

namespace duel {

// The computer's chicken on blue's tower. Its sensor (JumpBotTrigger, a
// child that rises with it) tells it of each sliding block that comes near;
// it jumps for it after a reaction delay, unless it hesitates. It lands,
// falls and scores as a human blue chicken does.
class JumpChickenBot : public JumpChicken {
 public:
  Difficulty difficulty = Difficulty::Medium;
  bool isActive = false;  // true from StartBot

 protected:
  bool landsAsRed() const override { return false; }
};

}  // namespace duel
