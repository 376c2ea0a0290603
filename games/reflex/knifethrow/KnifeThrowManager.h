#pragma once
#include <functional>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiImage.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class KnifeThrowPlayer;
class KnifeThrowBot;
class KnifeThrower;
class KnifeTarget;

// Runs a knife-throw match: each side's knives for the current target and
// their icons, the points (kept from target to target), the change of
// target once both sides have thrown everything, and the sounds. Play opens
// when the start panel closes; the first side to maxScore points wins.
class KnifeThrowManager : public StartPanelManager, public Unique<KnifeThrowManager> {
 public:
  Ref<MultiTouchRayInput> input;
  Recipe knife1, knife2;                   // the red knife, the blue knife (the bot's too)
  int player1Count = 0, player2Count = 0;  // knives left for this target
  std::vector<Ref<UiImage>> player1imgs,
      player2imgs;  // one icon per knife, thrown from the last
  Sprite targetSprite, missSprite, redSprite, blueSprite;
  std::vector<Recipe> targets;
  Ref<KnifeTarget> currentTarget;
  Ref<ParticleSystem> resetParticle;
  ClipPtr miss, reset;
  std::vector<ClipPtr> knifeThrow, hit;
  // Where a new target appears before it slides to the middle.
  Vec3 newTargetPosition{kNewTargetX, 0.9f, 0.f};

  // Play opens (the start panel's close): the bot, the target's spin and the
  // touches.
  void StartPlay();
  void Player1CountCheck(bool isTarget);
  void Player2CountCheck(bool isTarget);
  // The shared decision, then the change of target once both sides have
  // thrown everything and no knife is still on its way.
  void CheckScore();
  void ChangeTarget();
  KnifeTarget *NewTarget();
  void ResetGame();
  void PlayResetParticle();
  void RedPanel() override;
  void BluePanel() override;
  void Interstitial() override {}

  void PlayHit();
  void PlayMiss();
  void PlayThrow();
  void PlayReset();

  // The throwers in play, found on the shared player1, player2 and bot objects.
  KnifeThrowPlayer *redThrower() const;
  KnifeThrowPlayer *blueHuman() const;
  KnifeThrowBot *botThrower() const;
  // Blue's thrower in this mode.
  KnifeThrower *blueThrower() const;
  // Whether the change of target is under way.
  bool changingTarget() const { return changing_; }

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

  static constexpr float kNewTargetX = 30.f;
  static constexpr float kStopPause = 1.f;  // the emptied target stands still
  static constexpr float kSlideSeconds = 2.f;
  static constexpr float kOldTargetX = -30.f;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;
  // The target stops with the winning point.
  void OnWin(bool redWon) override;

 private:
  Sequence ChangeTargetSteps();
  // One side's result: its icon, its point, its next knife.
  void CountCheck(bool blue, bool isTarget);
  void SetInputs(bool red, bool blue);
  bool KnifeInFlight() const;
  bool changing_ = false;
};

}  // namespace duel
