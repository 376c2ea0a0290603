#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Joystick.h"
#include "games/arena/redlight/ObstacleCollection.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class RedGreenLightBot;
class RedGreenLightHitman;
class RedGreenLightPlayer;

// Runs a race of red light, green light: sets the mode up (against the bot
// red's joystick takes the whole width), picks this race's obstacles, decides
// the winner from the runners' states and plays the sounds. There is no
// score: the first over the line or the last one standing wins, once.
class RedGreenLightManager : public StartPanelManager, public Unique<RedGreenLightManager> {
 public:
  Ref<RedGreenLightHitman> hitman;
  Ref<Joystick> input1, input2;
  std::vector<ObstacleCollection> obstacles1;
  Ref<AudioSource> music;  // the looping tune, silent while the doll aims
  ClipPtr bgm, bullet, blink, turn;

  void SetObstacles();
  void CheckWinStatus();
  bool PercentChance(int percent) const;

  void PlayBGM();
  void StopBGM();
  void PlayBullet() { PlayOneShotClip(bullet); }
  void PlayBlink() { PlayOneShotClip(blink); }
  void PlayTurn() { PlayOneShotClip(turn); }

  // The runners in play, found on the shared player1, player2 and bot objects.
  RedGreenLightPlayer* redRunner() const;
  RedGreenLightPlayer* blueRunner() const;  // none against the bot
  RedGreenLightBot* botRunner() const;      // none with two players

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void OnWin(bool redWon) override;
  bool ReportsCompleteOnWin() const override { return true; }
};

}  // namespace duel
