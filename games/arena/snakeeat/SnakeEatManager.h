#pragma once
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class SnakeBallSpawner;
class SnakeBot;
class SnakePlayer;

// Runs a snake-eat match: the points (two for a ball of one's own colour,
// one off for the other colour, never below zero), the win and the sounds.
// The players may lunge from the first frame; the bot waits for the start
// panel to close.
class SnakeEatManager : public StartPanelManager, public Unique<SnakeEatManager> {
 public:
  Ref<MultiTouchRayInput> input;  // its second touch area is the blue snake's
  Ref<SnakeBallSpawner> spawner;
  ClipPtr eat;                    // the bite
  std::vector<ClipPtr> ballPop;   // a ball being eaten; one is picked at random

  static constexpr int kGain = 2;  // points for a ball of one's own colour
  static constexpr int kLoss = 1;  // points off for a ball of the other colour

  void GiveScorePlayer(Player player);
  void RemoveScorePlayer(Player player);

  void RedPanel() override;
  void BluePanel() override;
  void PlayBallPop();
  void PlayEat();

  // The snakes in play, found on the shared player1, player2 and bot objects.
  SnakePlayer* redSnake() const;
  SnakePlayer* blueSnake() const;
  SnakeBot* botSnake() const;

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;
  void OnWin(bool redWon) override;

 private:
  int& scoreOf(Player player);
  void ClampScores();
};

}  // namespace duel
