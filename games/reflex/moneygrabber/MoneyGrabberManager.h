#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class MoneyGrabberBot;
class MoneyGrabberInput;
class MoneySpawner;

// Runs a money-grabber match: money appears on the table from the start,
// play opens when the start panel closes (the bot starts), every piece that
// reaches a target adds its value to that side, and the first side to
// maxScore wins; the table then stops filling and the fingers stop.
class MoneyGrabberManager : public StartPanelManager, public Unique<MoneyGrabberManager> {
 public:
  Ref<MoneyGrabberInput> input;
  Ref<MoneySpawner> spawner;
  // The bot's object is the shared `bot`; its behaviour is here.
  Ref<MoneyGrabberBot> botPlayer;
  Ref<Entity> redTarget, blueTarget;
  ClipPtr tear, moneyGet;

  void PlayTearSound();
  void PlayMoneyGet();
  void Interstitial() override {}
  // Its chance helper, which nothing in the game calls.
  static bool PercentChance(int percent);

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void ActivateBot() override;
  void StopInput() override;
  void OnWin(bool redWon) override;
};

}  // namespace duel
