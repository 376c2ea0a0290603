#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class JumpBlockSpawner;
class JumpCamera;
class JumpChickenBot;
class JumpInput;

// Runs a jump-chicken match: two towers, each seen by its own camera (red's
// in the lower half of the screen, blue's in the upper), the points each
// placed block gives when its chicken lands on it, and the first side to
// maxScore wins. The views leave the banner's strip at the bottom free.
class JumpChickenManager : public StartPanelManager, public Unique<JumpChickenManager> {
 public:
  Ref<JumpInput> input1, input2;
  Ref<JumpCamera> camUp, camDown;
  Ref<JumpBlockSpawner> blockSpawner1, blockSpawner2;
  Ref<Canvas> scaler;
  Ref<RectLayout> banner;
  ClipPtr jump, hit, score;

  void BannerAndCamerasAdjustment();
  using StartPanelManager::GiveScorePlayer1;
  using StartPanelManager::GiveScorePlayer2;
  void GiveScorePlayer1(int points);
  void GiveScorePlayer2(int points);
  void PlayHit() { PlayOneShotClip(hit); }
  void PlayJump() { PlayOneShotClip(jump); }
  void PlayScore() { PlayClip(score, false); }
  bool PercentChance(int percent) const;

  JumpChickenBot* botChicken() const;

  // Play opens with the start panel's event: the towers start sending
  // crates then, not while the panel still covers the screen.
  void StartPlay();

  void onCreated() override { claim(this); }
  void onFirstFrame() override;
  // The views follow the screen's shape and the banner's height as they change.
  void onFrame() override { BannerAndCamerasAdjustment(); }

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;
  void OnWin(bool redWon) override;
};

}  // namespace duel
