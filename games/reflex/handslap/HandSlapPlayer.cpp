/*
 * Turns one side's touches into slaps and pull-aways and reports the results to the manager. A
 * resting position binds the touch to Attack or Defend; a slap then runs through WindUp, which
 * gives the bot its cue, and TurnEnd picks the next attacker from skipTurn.
 */
#include "games/reflex/handslap/HandSlapPlayer.h"

#include "common/input/MultiTouchRayInput.h"
#include "games/reflex/handslap/HandSlapBot.h"
#include "games/reflex/handslap/HandSlapManager.h"

namespace duel {

void HandSlapPlayer::OnAttackStarted() {
  if (!manager) return;
  if (IsRed()) manager->Player1Attacked();
  else manager->Player2Attacked();
}

// The two halves add up to the full wind-up: with 0.46 s the bot gets its cue at 0.23 s.
Sequence HandSlapPlayer::WindUp(float seconds) {
  co_await wait(0.5f * seconds);
  CallBotDefend();
  co_await wait(0.5f * seconds);
}

void HandSlapPlayer::CallBotDefend() {
  if (!manager || manager->mode != PlayMode::Bot) return;
  if (HandSlapBot* bot = manager->botHand()) bot->AdvancedDefend();
}

void HandSlapPlayer::RestingAsAttacker() { BindTouch(&HandSlapHand::Attack); }

void HandSlapPlayer::RestingAsDefender() { BindTouch(&HandSlapHand::Defend); }

void HandSlapPlayer::BindTouch(void (HandSlapHand::*action)()) {
  // A decided match takes no more touches, also from a slap that ends after it.
  if (!manager || !manager->input || manager->isCompleted) return;
  Event<>& down = IsRed() ? manager->input->OnPlayer1Down : manager->input->OnPlayer2Down;
  Ref<HandSlapPlayer> self(this);
  down.set([self, action] {
    if (HandSlapPlayer* hand = self.get()) (hand->*action)();
  });
}

// A pull-away costs a point only if the opponent is not attacking at this moment; isDefending
// clears either way.
void HandSlapPlayer::FalseDefend() {
  if (isDefending && manager) {
    HandSlapHand* opponent = IsRed() ? manager->blueSide() : manager->redHand();
    if (opponent && !opponent->isAttacking) {
      if (IsRed()) manager->GiveScorePlayer2();
      else manager->GiveScorePlayer1();
    }
  }
  isDefending = false;
}

void HandSlapPlayer::TurnEnd() {
  if (manager) {
    const bool landed = manager->skipTurn;
    // Cleared before the turn is set, so this hit cannot count for the next slap.
    manager->skipTurn = false;
    // Red, and a human hand against the bot, keeps the turn with a landed slap.
    const bool redAttacksNext = (IsRed() || manager->mode == PlayMode::Bot) ? landed : !landed;
    // With two people, a blue miss gives !false, so red attacks next; a blue hit keeps blue
    // attacking.
    if (redAttacksNext) manager->SetTurnPlayer1();
    else manager->SetTurnPlayer2();
  }
  isAttacking = false;
}

}  // namespace duel
