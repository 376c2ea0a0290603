#pragma once
#include "games/reflex/handslap/HandSlapHand.h"
#include "shell/GameModes.h"

namespace duel {

// A hand played by a finger: red's, or blue's when two people play. Its
// side's touch-down event always holds exactly one handler, the one its
// resting position calls for: Attack in attack position, Defend in defence.
class HandSlapPlayer : public HandSlapHand {
 public:
  Player player = Player::Player1;  // Player1: the red hand; anything else: the blue hand

  // Half-way through the wind-up, in a match against the bot: the bot may
  // start its pull-away.
  void CallBotDefend();

  void FalseDefend() override;
  void TurnEnd() override;

 protected:
  void OnAttackStarted() override;
  void RestingAsAttacker() override;
  void RestingAsDefender() override;
  Sequence WindUp(float seconds) override;

 private:
  bool IsRed() const { return player == Player::Player1; }
  // Puts `action` as the one handler of this side's touch-down event.
  void BindTouch(void (HandSlapHand::*action)());
};

}  // namespace duel
