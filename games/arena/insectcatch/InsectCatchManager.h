#pragma once
#include "engine/audio/AudioSource.h"
#include "shell/Level.h"

namespace duel {

class InsectCatchController;

// Runs an insect catch: the count-down, then the frogs turn and the insects
// come in until a side has eaten thirty. Level keeps the points, the texts,
// the panels and the shared sounds; this adds each side's gulp. After the
// win the frogs go on turning and the insects on flying, but nobody shoots.
class InsectCatchManager : public Level {
 public:
  bool isPlayervsPlayer = false;
  Ref<InsectCatchController> _insectCatchController;
  Ref<AudioSource> CatchSound_1, CatchSound_2;  // red's gulp, blue's gulp

  static constexpr int kWinPoints = 30;

  // A point for the side whose tongue caught an insect, with that side's gulp.
  void AddRedPoint();
  void AddBluePoint();
  void PlayCatch1Sound();
  void PlayCatch2Sound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel
