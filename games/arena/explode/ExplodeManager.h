#pragma once
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "shell/StartPanelManager.h"
#include "shell/Unique.h"

namespace duel {

class ExplodeBot;
class ExplodeLauncher;
class ExplodePlayer;
class ExplodeStar;

// Runs an explode match: the points from burst stars, the win, the effects
// and the sounds. The players may fire from the first frame; the bot waits
// for the start panel to close. Once a side has won, no more points count.
class ExplodeManager : public StartPanelManager, public Unique<ExplodeManager> {
 public:
  Ref<MultiTouchRayInput> input;  // its second touch area is blue's
  std::vector<Ref<Entity>> starExplosionParts;  // rocket explosions, reused
  std::vector<Ref<Entity>> starHitParts;        // star bursts, reused
  std::vector<Ref<Entity>> redScorePops, blueScorePops;  // "+1" over a burst star, reused
  ClipPtr rocketExplode, starHit, launch;

  static constexpr float kStarReturnWait = 1.f;  // a burst star is back after this

  // A point for the side whose rocket burst a star at `where`, with its pop.
  void GiveScore(Player rocketSide, Vec3 where);

  void CallResetStar(ExplodeStar& star);
  void ParticleExplosion(Vec3 position);
  void ParticleStarHit(Vec3 position);
  void PlayStarHit();
  void PlayExplosion();
  void PlayLaunch();

  // The launchers in play, found on the shared player1, player2 and bot objects.
  ExplodePlayer* redLauncher() const;
  ExplodePlayer* blueLauncher() const;
  ExplodeBot* botLauncher() const;
  // The launcher a rocket of this side goes back to: red, blue or the bot.
  ExplodeLauncher* launcherOf(Player rocketSide) const;

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 protected:
  void SetBotDifficulty(int difficulty) override;
  void HideBlueInput() override;
  void ActivateBot() override;
  void StopInput() override;
  bool ReportsCompleteOnWin() const override { return true; }

 private:
  // Shows the first resting effect of `parts` at `position`; none when all are busy.
  static void ShowEffect(const std::vector<Ref<Entity>>& parts, Vec3 position);
  Sequence ResetStarLater(Ref<ExplodeStar> star);
};

}  // namespace duel
