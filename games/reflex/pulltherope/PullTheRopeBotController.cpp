#include "games/reflex/pulltherope/PullTheRopeBotController.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"
#include "games/reflex/pulltherope/PullTheRopeRedController.h"
#include "shell/GameManager.h"

namespace duel {

float PullTheRopeBotController::intervalFor(int difficulty) {
  switch (difficulty) {
    case 0: return 0.4f;
    case 1: return 0.18f;
    case 2: return 0.1f;
    default: return 0.25f;
  }
}

void PullTheRopeBotController::SetLevelDifficultyFunc() {
  pullInterval = intervalFor(GameManager::Instance().DifficultyStatus);
}

float PullTheRopeBotController::now() const { return static_cast<float>(scene().engine().clock.sceneTime); }

void PullTheRopeBotController::onFirstFrame() {
  SetCenterPoint();
  nextPullTime = now() + pullInterval;
}

// The next pull time is set at each pull, so when a round opens it already
// lies in the past and the bot's first pull of the round comes at once.
void PullTheRopeBotController::onFrame() {
  if (!_pullTheRopeManager || _pullTheRopeManager->isPlayervsPlayer || !playOn()) return;
  if (now() + Clock::kTimeEpsilon >= nextPullTime) {
    nextPullTime = now() + pullInterval;
    PullTheRopeAiFunc();
  }
  if (isMoving) MovePlayer();
}

void PullTheRopeBotController::PullTheRopeAiFunc() {
  if (_pullTheRopeManager) _pullTheRopeManager->PlayBlueTapSound();
  if (pullCounter > 0) {
    if (_pullTheRopeRedController) _pullTheRopeRedController->isMoving = false;
    aimOneStep();
  }
  pullCounter += 1;
}

}  // namespace duel
