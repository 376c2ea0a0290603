#pragma once
#include <functional>

#include "common/input/MultiTouchRayInput.h"
#include "engine/render/ParticleSystem.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class HandSlapHand;
class HandSlapPlayer;
class HandSlapBot;
class HandSlapTrigger;

// Runs a hand-slap match: who attacks, the points, the turn arrows and the
// sounds. Play opens when the start panel closes (SetTurn and StartBot);
// the first side to maxScore points wins.
class HandSlapManager : public StartPanelManager, public Unique<HandSlapManager> {
 public:
  Ref<MultiTouchRayInput> input;
  Ref<HandSlapTrigger> player1Trigger;    // red's slap against a human blue hand
  Ref<HandSlapTrigger> player2Trigger;    // blue's slap, by the human hand or the bot
  Ref<HandSlapTrigger> player1BotTrigger; // red's slap against the bot
  Ref<ParticleSystem> hitP1, hitP2;
  bool skipTurn = false;  // the slap under way landed: its side keeps the turn
  Ref<Entity> player1Arrow, player2Arrow;  // turn markers; each blinks through its TweenAlphaLoop
  // The defender's cue, facing its own player: shown to a human defender
  // while the other side attacks.
  Ref<Entity> player1PullHint, player2PullHint;
  // Against the computer blue's turn marker faces red and says whose turn it
  // is; SetGameMode puts it in player2Arrow's place.
  Ref<Entity> botArrow;
  ClipPtr slapHit, slapMiss;
  std::function<void()> delayAction;

  // The scene-start steps beyond the shared ones: the triggers of each hand,
  // and even slap speeds for two humans.
  void SetGameMode();
  void SetMultipliers();

  void SetTurn();
  void SetTurnPlayer1();
  void SetTurnPlayer2();
  void Player1Attacked();
  void Player2Attacked();
  void Player1HitParticle();
  void Player2HitParticle();
  void DelayedAction(float time, std::function<void()> action);
  void InvokeAction();
  void PlayHit();
  void PlayMiss();
  void Interstitial() override {}

  // The hands in play, found on the shared player1, player2 and bot objects.
  HandSlapPlayer* redHand() const;
  HandSlapPlayer* humanBlueHand() const;
  HandSlapBot* botHand() const;
  // Blue's hand in this mode: the bot's against the computer, the human one otherwise.
  HandSlapHand* blueSide() const;

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

  // How long an arrow blinks after its side starts a slap.
  static constexpr float kBlinkSeconds = 1.f;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;

 private:
  void BlinkArrow(const Ref<Entity>& arrow);
  void PlayParticle(const Ref<ParticleSystem>& particle);
};

}  // namespace duel
