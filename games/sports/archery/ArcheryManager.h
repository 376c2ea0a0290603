#pragma once
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/core/Scene.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class ArcherBot;
class ArcherPlayer;
class TargetSet;

// Runs an archery match: three arrows a side a round, a point for every
// target broken, a fresh target set whenever one is cleared and at every new
// round, and the win 1 s after the deciding hit. It keeps the frame rate the
// display gives for as long as the scene lasts and puts the app's own
// setting back when the scene goes.
class ArcheryManager : public StartPanelManager, public Unique<ArcheryManager> {
 public:
  Ref<MultiTouchRayInput> input;
  int player1Count = kArrowsPerRound;  // arrows left this round
  int player2Count = kArrowsPerRound;
  Ref<Entity> player1Col, player2Col;
  std::vector<Ref<Entity>> arrowsPlayer1, arrowsPlayer2;  // the arrows in reserve
  std::vector<Recipe> targetSets;
  Ref<TargetSet> currentSet;
  Vec3 targetSetPosition{0.f};
  ClipPtr bowShoot, reset;
  std::vector<ClipPtr> targetDestroy;

  static constexpr int kArrowsPerRound = 3;
  static constexpr float kArcheryPanelDelay = 1.f;

  void Player1CountCheck();
  void Player2CountCheck();
  void CheckScore() override;
  void ResetGame();
  void SpawnTargets();
  void PlayShoot();
  void PlayDestroy();
  void RedPanel() override;
  void BluePanel() override;
  // The start panel has closed: both sides may shoot.
  void OpenPlay();

  ArcherPlayer* redArcher() const;
  ArcherPlayer* blueArcher() const;
  ArcherBot* botArcher() const;
  // Whether any arrow of either side is still flying.
  bool arrowsInFlight() const;

  void onCreated() override;
  void onFirstFrame() override;
  void onDestroyed() override;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;
  float PanelDelay() const override { return kArcheryPanelDelay; }

 private:
  int appFrameRate_ = 0;  // the app's target before this scene, put back at its end
  bool tookFrameRate_ = false;
  static void refreshIcons(const std::vector<Ref<Entity>>& icons, int left);
  void destroyCurrentSet();
};

}  // namespace duel
