#pragma once
#include <vector>

#include "shell/Level.h"

namespace duel {

class Mole;

// Runs a match of whack-a-mole: the count-down, then a mole every
// `spawnTime` seconds from a random free hole, points for the colour of each
// whacked mole, and the win at 30. Every whack and every miss brings the
// next mole a little sooner.
class WhackAMoleManager : public Level {
 public:
  // isBattleTime, the count-down, the texts, the points, the win panels and
  // the shared sounds come from Level.
  bool isPlayervsPlayer = false;
  std::vector<Ref<Mole>> moles;         // every hole's mole; its place here is its moleIndex
  std::vector<Ref<Mole>> currentMoles;  // moles whose hole is taken, each once
  bool playing = false;
  float spawnTime = 5.f;
  float timeRemaining = 0.f;
  float minSpawnTime = 0.3f;
  float MissProbability = 0.3f;  // the chance that the bot lets a blue mole go
  std::vector<Ref<AudioSource>> TapSound;
  Ref<AudioSource> MoleShowSound;

  static constexpr int kWinPoints = 30;
  static constexpr float kSpawnStep = 0.1f;

  void DifficultyFunc(int n);
  void StartGame();
  void AddRedPoint();
  void AddBluePoint();
  void DecreaseSpawnTime();
  void Missed(int moleIndex);
  void RemoveMoleFromList(int moleIndex);
  Sequence RedWinFunc() override;
  Sequence BlueWinFunc() override;
  // Leaves for the menu; unlike the shared back control it keeps the replay flag.
  void BackBtnFunc();
  void PlayTapSound();
  void PlayWhistleSound();
  void PlayMoleShowSound();

  bool isOccupied(const Mole& mole) const;

  void onFrame() override;

 protected:
  int WinTarget() const override { return kWinPoints; }
  float WinFirstWait() const override { return 0.1f; }
  void OnSceneStart() override;
  void StartPlay() override { StartGame(); }

 private:
  Sequence matchWon(bool red);
  void pulse(const Ref<UiText>& score);
};

}  // namespace duel
