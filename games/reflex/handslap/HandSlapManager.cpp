/*
 * Sets up the table for two humans or a human against the bot, and passes the turn between the
 * hands. The rest of the code reaches blue through blueSide, which picks the human or the bot hand
 * by mode. A turn change sends both hands to rest and switches arrows and hints with them, so
 * hands and display stay in step. Delayed work goes through one stored action.
 */
#include "games/reflex/handslap/HandSlapManager.h"

#include "common/motion/TweenAlphaLoop.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/reflex/handslap/HandSlapBot.h"
#include "games/reflex/handslap/HandSlapPlayer.h"
#include "games/reflex/handslap/HandSlapTrigger.h"

namespace duel {

namespace {

void showObject(const Ref<Entity>& e, bool on) {
  if (e) e->setActive(on);
}

// Gives `hand` its slap trigger, which stays off until a slap comes down.
void giveTrigger(HandSlapHand* hand, const Ref<HandSlapTrigger>& trigger) {
  if (!hand) return;
  hand->trigger = trigger;
  if (trigger) trigger->entity().setActive(false);
}

}  // namespace

// The hand lookups give null when the object or its component is absent, so callers test the
// result.
HandSlapPlayer* HandSlapManager::redHand() const { return player1 ? player1->get<HandSlapPlayer>() : nullptr; }
HandSlapPlayer* HandSlapManager::humanBlueHand() const { return player2 ? player2->get<HandSlapPlayer>() : nullptr; }
HandSlapBot* HandSlapManager::botHand() const { return bot ? bot->get<HandSlapBot>() : nullptr; }

HandSlapHand* HandSlapManager::blueSide() const {
  if (mode == PlayMode::Bot) return botHand();
  return humanBlueHand();
}

void HandSlapManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  SetSettings();
  UpdateScoreTexts();
  SetGameMode();
  SetMultipliers();
}

void HandSlapManager::SetBotDifficulty(int difficulty) {
  // The number is cast unchecked; the bot's own table lookup deals with values it does not know.
  if (HandSlapBot* b = botHand()) b->difficulty = static_cast<Difficulty>(difficulty);
}

void HandSlapManager::SetGameMode() {
  StartPanelManager::SetGameMode();
  if (mode == PlayMode::Players) {
    giveTrigger(redHand(), player1Trigger);
    giveTrigger(humanBlueHand(), player2Trigger);
    if (player1BotTrigger) player1BotTrigger->entity().setActive(false);
  } else {
    // Against the bot, red slaps with a trigger of its own, while the bot uses the one a human
    // blue would have.
    giveTrigger(redHand(), player1BotTrigger);
    giveTrigger(botHand(), player2Trigger);
    if (player1Trigger) player1Trigger->entity().setActive(false);
    if (botArrow) {
      // The old arrow is hidden before the field is replaced, since nothing here would reach it
      // afterwards. Later turn code can then use player2Arrow in both modes.
      showObject(player2Arrow, false);
      player2Arrow = botArrow;
    }
  }
}

void HandSlapManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void HandSlapManager::SetMultipliers() {
  if (mode != PlayMode::Players) return;  // the bot sets them by its difficulty
  if (HandSlapPlayer* red = redHand()) red->SetMultiplier(1.f, 1.f);
  if (HandSlapPlayer* blue = humanBlueHand()) blue->SetMultiplier(1.f, 1.f);
}

void HandSlapManager::ActivateBot() {
  // Until this is set the bot's onFrame returns early, so its first wait starts counting only with
  // play.
  if (HandSlapBot* b = botHand()) b->isActive = true;
}

void HandSlapManager::StopInput() {
  if (!input) return;
  input->UnBindAllEvents();
  input->setEnabled(false);
}

void HandSlapManager::SetTurn() {
  if (Rand::range(0, 2) == 1) SetTurnPlayer2();
  else SetTurnPlayer1();
}

void HandSlapManager::SetTurnPlayer1() {
  if (HandSlapPlayer* red = redHand()) {
    // The attacker is drawn at order 2 above the defender at 0, so a slap comes down on top of the
    // other hand.
    red->SetSortingOrder(2);
    red->MoveToAttackPos();
  }
  showObject(player1Arrow, true);
  showObject(player2Arrow, false);
  showObject(player1PullHint, false);
  // Only a human blue needs the hint to pull away.
  showObject(player2PullHint, mode == PlayMode::Players);
  if (HandSlapHand* blue = blueSide()) {
    blue->MoveToDefendPos();
    blue->SetSortingOrder(0);
  }
}

void HandSlapManager::SetTurnPlayer2() {
  if (HandSlapHand* blue = blueSide()) {
    blue->SetSortingOrder(2);
    blue->MoveToAttackPos();
  }
  showObject(player2Arrow, true);
  showObject(player1Arrow, false);
  showObject(player2PullHint, false);
  // Red is human in both modes, so its hint needs no test.
  showObject(player1PullHint, true);
  if (HandSlapPlayer* red = redHand()) {
    red->MoveToDefendPos();
    red->SetSortingOrder(0);
  }
}

void HandSlapManager::Player1Attacked() { BlinkArrow(player1Arrow); }

void HandSlapManager::Player2Attacked() { BlinkArrow(player2Arrow); }

void HandSlapManager::BlinkArrow(const Ref<Entity>& arrow) {
  Ref<TweenAlphaLoop> fade(arrow ? arrow->get<TweenAlphaLoop>() : nullptr);
  if (!fade) return;
  fade->setEnabled(true);
  // The fade is held as a Ref and tested again, as it may be gone when the delay ends.
  DelayedAction(kBlinkSeconds, [fade] {
    if (fade) fade->setEnabled(false);
  });
}

void HandSlapManager::Player1HitParticle() { PlayParticle(hitP1); }

void HandSlapManager::Player2HitParticle() { PlayParticle(hitP2); }

void HandSlapManager::PlayParticle(const Ref<ParticleSystem>& particle) {
  if (!particle) return;
  // The object has to be active before its particles can play.
  particle->entity().setActive(true);
  particle->play();
}

void HandSlapManager::DelayedAction(float time, std::function<void()> action) {
  // There is one slot: storing a new action replaces the one still waiting.
  delayAction = std::move(action);
  callLater("InvokeAction", time, [this] { InvokeAction(); });
}

void HandSlapManager::InvokeAction() {
  // The action stays stored after it ran, so it has to bear being run again; switching a fade off
  // twice does no harm.
  if (delayAction) delayAction();
}

void HandSlapManager::PlayHit() { PlayClip(slapHit, true); }

void HandSlapManager::PlayMiss() { PlayClip(slapMiss, true); }

}  // namespace duel
