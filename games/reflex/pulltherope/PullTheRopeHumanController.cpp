/*
 * Turns new touches on a player's own half into pulls and moves the rope while a pull is running.
 * Each frame reads the touches first, so a pull starts moving in the frame of its tap.
 */
#include "games/reflex/pulltherope/PullTheRopeHumanController.h"

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiSystem.h"
#include "games/reflex/pulltherope/PullTheRopeManager.h"

namespace duel {

void PullTheRopeHumanController::onFirstFrame() { SetCenterPoint(); }

void PullTheRopeHumanController::onFrame() {
  if (!playOn()) return;
  HandleTouchInput();
  if (isMoving) MovePlayer();
}

bool PullTheRopeHumanController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

void PullTheRopeHumanController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPoint) return;
  for (const SideTouch& t : touchesBySide(scene(), *cam, CenterPoint->transform().position().y)) {
    // Several fingers landing in one frame each pull; playOn is asked again for each, in case a
    // pull before it ended the play.
    if (t.touch.began() && t.side == side() && listening() && playOn()) pullOnce();
  }
}

void PullTheRopeHumanController::pull(bool& firstPull, PullTheRopeMover* otherHuman) {
  if (_pullTheRopeManager) {
    if (side() == Side::Red) _pullTheRopeManager->PlayRedTapSound();
    else _pullTheRopeManager->PlayBlueTapSound();
  }
  // The newest pull wins: the other side's running movement stops, even on a first tap.
  if (otherHuman) otherHuman->isMoving = false;
  if (firstPull) {
    // The first tap of a match only finds the rope: it moves nothing.
    targetPosition = transform().position();
    firstPull = false;
    return;
  }
  aimOneStep();
}

}  // namespace duel
