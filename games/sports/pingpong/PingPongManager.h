#pragma once
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/render/ParticleSystem.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class PingPongBall;
class PingPongBallTrigger;
class PingPongBot;
class PingPongPlayer;
class PingPongTable;

// Runs a ping-pong match: the serves (three in a row for each side, the
// first server drawn at random), the points from the scoring zones, the win
// and the sounds. The mode is set by the scene (SetSettings) before the
// scene starts; the bot plays once the start panel closes.
class PingPongManager : public StartPanelManager, public Unique<PingPongManager> {
 public:
  Ref<MultiTouchRayInput> input;
  Ref<PingPongBall> ball;
  Ref<PingPongBallTrigger> trigger;
  Ref<PingPongTable> table;
  int turnCount = 0;
  int playerTurn = 1;  // the server: 1 red, 2 blue
  Ref<Entity> redSpawn, blueSpawn;
  std::vector<ClipPtr> ballHit;

  static constexpr int kServesInARow = 3;
  static constexpr float kServeDelay = 2.f;  // the ball is hidden this long before a serve

  void FirstBallSet();
  void ResetBall();
  void ResetBallPlayer1();
  void ResetBallPlayer2();
  void ResetPlayer1();
  void ResetPlayer2();
  void PlayBallHit();
  void ExitFunc() { BackBtnFunc(); }
  // A stroke or a bounce: the puff `part` at `at` and a hit clip.
  void PlayImpact(const Ref<ParticleSystem>& part, Vec3 at);

  PingPongPlayer* redPaddle() const;
  PingPongPlayer* bluePaddle() const;
  PingPongBot* botPaddle() const;

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 protected:
  bool SetsSettingsOnStart() const override { return false; }
  bool ReportsCompleteOnWin() const override { return true; }
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;

 private:
  void Serve(Ref<Entity> spawn);
};

}  // namespace duel
