#pragma once
#include <string>

namespace duel {

// The one piece of state that outlives a scene: what the menu chose and what
// the games read. Created on first use, kept for the whole run, never saved.
class GameManager {
 public:
  static GameManager& Instance();
  // Back to the defaults (a new run; tests start from here).
  static void ResetForNewRun();

  bool MusicOn = true;
  bool SoundOn = true;
  float Scrollvalue = 0.f;
  int DifficultyStatus = 1;
  bool IsPlayerVsPlayer = false;
  bool IsFromSplash = true;
  std::string CurrentGameName;
  bool isReplayGame = false;
  bool isTimeBaseAd = false;
  bool isGameCompleted = false;

 private:
  GameManager() = default;
};

}  // namespace duel
