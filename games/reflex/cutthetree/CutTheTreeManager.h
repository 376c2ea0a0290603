#pragma once
#include "shell/Level.h"

namespace duel {

class CuthTheTreeController;

// Runs a match of cut the tree: the count-down, then both lumberjacks chop
// until one side has 100 points. The winner's panel shows the moment the
// hundredth chop lands and the menu follows 3 s later; a chop that lands
// after that (the point of a chop comes a moment after the swing) counts for
// nothing.
class CutTheTreeManager : public Level {
 public:
  // isBattleTime, the count-down, the texts, the points, the win panels and
  // the shared sounds come from Level; TotalPointsCounter is reset when the
  // scene starts and not used otherwise.
  Ref<CuthTheTreeController> _cuthTheTreeController;
  bool isPlayervsPlayer = false;
  Ref<AudioSource> CuttingSound, HeadInjurySound;

  static constexpr int kWinPoints = 100;
  static constexpr float kWinMenuWait = 3.f;

  void AddRedPoint();
  void AddBluePoint();
  Sequence RedWinFunc() override;
  Sequence BlueWinFunc() override;
  // Leaves for the menu; unlike the shared back control it keeps the replay flag.
  void BackBtnFunc();
  void PlayCuttingSound();
  void PlayHeadInjurySound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  void OnSceneStart() override;
  void StartPlay() override;

 private:
  Sequence matchWon(bool red);
};

}  // namespace duel
