#pragma once
#include "engine/core/Scene.h"
#include "engine/ui/Joystick.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class TrafficJamBot;
class TrafficJamCar;
class TrafficJamPlayer;
class TrafficJamRoad;
class TrafficSpawner;

// Runs a traffic-jam match. There are no points: the first car to lose its
// health explodes and the other side wins at once (the Complete reports go
// out with the win, the panel follows). The road, the traffic, the engine
// sound and the exhausts start when the start panel closes, and everything
// stops with the win.
class TrafficJamManager : public StartPanelManager, public Unique<TrafficJamManager> {
 public:
  Ref<TrafficJamRoad> roadControl;
  Ref<TrafficSpawner> spawner;
  Ref<Joystick> input1, input2;  // red's and blue's sticks
  Recipe smallHit, deathHit;     // the knock's puff and the wreck's explosion
  ClipPtr carSound, smallExplosion, deathExplosion;

  // The cars in play, found on the shared player1, player2 and bot objects.
  TrafficJamPlayer* redCar() const;
  TrafficJamPlayer* blueCar() const;
  TrafficJamBot* botCar() const;
  // Blue's car of this mode: the second player's or the bot's.
  TrafficJamCar* blueSide() const;

  void StartGame();
  void CheckWinStatus();
  void SmallExplosion(Vec3 position);
  void DeathExplosion(Vec3 position);
  void ExitFunc() { BackBtnFunc(); }
  bool PercentChance(int percent) const;
  void PlayCar();
  void StopCar();
  void PlaySmallExplosion();
  void PlayDeath();

  // Seconds an effect stays in the scene: its sparks and smoke are gone by then.
  static constexpr float kSmallHitLife = 1.2f;
  static constexpr float kDeathHitLife = 2.5f;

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
