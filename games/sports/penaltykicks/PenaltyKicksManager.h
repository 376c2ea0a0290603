#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "shell/Level.h"

namespace duel {

class PenaltyKicksController;

// Runs a shoot-out: the count-down opens play, every goal counts for the
// side that kicked it (with the goal sound, the crowd and a flash of the
// screen), and the first side to three goals wins. The goals are the points
// Level keeps; they start from 0 whenever the scene starts.
class PenaltyKicksManager : public Level {
 public:
  static constexpr int kWinGoals = 3;
  // The goal's flash: how bright it gets and how long it takes each way.
  static constexpr float kFlashAlpha = 0.35f;
  static constexpr float kFlashSeconds = 0.15f;

  bool isPlayervsPlayer = false;
  Ref<PenaltyKicksController> _penaltyKicksController;
  Ref<UiImage> FadePanel;
  Ref<AudioSource> KickSound, GoalSound, CrowdSound, KeeperMoveSound;

  void AddRedPoint();
  void AddBluePoint();

  void PlayClickSound() { Level::PlayClickSound(); }
  void PlayWhistleSound();
  void PlayKickSound();
  void PlayKeeperMoveSound();
  void PlayCrowdSound();

 protected:
  int WinTarget() const override { return kWinGoals; }
  void OnSceneStart() override;
  void StartPlay() override;

 private:
  void celebrate();
};

}  // namespace duel
