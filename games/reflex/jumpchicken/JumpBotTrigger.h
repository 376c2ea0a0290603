#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/GameModes.h"

namespace duel {

class JumpChickenBot;

// The bot's eye: a sensor beside the bot's chicken, a child of it so it
// climbs the tower with the chicken. A sliding block that enters it makes
// the bot decide, by its difficulty, whether and how soon to jump.
class JumpBotTrigger : public Component {
 public:
  Ref<JumpChickenBot> bot;
  Vec3 localPos{0.f};

  // How the bot answers a block: its chance to react (a roll of 1 … 100 of
  // at least minRoll) and the longest delay before its jump.
  struct Reaction {
    int minRoll;
    float maxDelay;
  };
  // Never reacts: a strength the table does not know.
  static constexpr int kNever = 101;
  static Reaction ReactionFor(Difficulty d);

  void CallJump();
  void ResetPosition();
  void Cancel() { cancelAllCalls(); }

  void onFirstFrame() override;
  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
