#include "games/reflex/pulltherope/PullTheRopeManager.h"

#include "engine/core/Entity.h"
#include "games/reflex/pulltherope/PullTheRopeBlueController.h"
#include "games/reflex/pulltherope/PullTheRopeBotController.h"
#include "games/reflex/pulltherope/PullTheRopeHeave.h"
#include "games/reflex/pulltherope/PullTheRopeLegsFollowing.h"
#include "games/reflex/pulltherope/PullTheRopeRedController.h"
#include "shell/GameManager.h"

namespace duel {

// The scores are first written when the first round ends; until then the
// score texts show the 0 they are built with.
void PullTheRopeManager::OnSceneStart() {
  TotalPointsCounter = 0;
  RedPoints = 0;
  BluePoints = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (_botController) _botController->SetLevelDifficultyFunc();
  if (BlueTapHint) BlueTapHint->setActive(isPlayervsPlayer);
}

void PullTheRopeManager::LightLine(const Ref<Entity>& line) {
  const Ref<Entity>& light = line == TopTargetLine ? TopTargetLineLight : BottomTargetLineLight;
  if (light) light->setActive(true);
}

void PullTheRopeManager::EndOfRound() {
  RoundOver(kRounds, [this] { ResetFunc(); });
}

void PullTheRopeManager::ResetFunc() {
  BetweenRounds(kRoundEndPause, kFadeSeconds, [this] { placeForNextRound(); });
}

// While the screen is dark: the lights off, the rope on its mark, every
// puller's target back on the middle and standing still, the feet under the
// rope. The first-tap rule and the bot's pull count carry on from the
// rounds before.
void PullTheRopeManager::placeForNextRound() {
  for (const Ref<Entity>& light : {TopTargetLineLight, BottomTargetLineLight})
    if (light) light->setActive(false);
  if (MovingPart && MovingPartPos) MovingPart->transform().setLocalPosition(MovingPartPos->transform().localPosition());
  PullTheRopeMover* movers[] = {_redController.get(), _blueController.get(), _botController.get()};
  for (PullTheRopeMover* m : movers) {
    if (!m) continue;
    m->SetCenterPoint();
    m->isMoving = false;
  }
  if (_pullTheRopeLegsFollowing) _pullTheRopeLegsFollowing->ResetLegs();
}

void PullTheRopeManager::PlayRedTapSound() {
  if (RedTapParticles) RedTapParticles->play();
  if (RedHeave) RedHeave->Heave();
  playIfPresent(RedTapSound);
}

void PullTheRopeManager::PlayBlueTapSound() {
  if (BlueTapParticles) BlueTapParticles->play();
  if (BlueHeave) BlueHeave->Heave();
  playIfPresent(BlueTapSound);
}

void PullTheRopeManager::PlayWhistleSound() { playIfPresent(WhistleSound); }

}  // namespace duel
