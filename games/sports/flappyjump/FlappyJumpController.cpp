#include "games/sports/flappyjump/FlappyJumpController.h"

#include <algorithm>

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiSystem.h"
#include "games/sports/flappyjump/FlappyJumpManager.h"
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"
#include "shell/GameManager.h"

namespace duel {

bool FlappyJumpController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

void FlappyJumpController::onFrame() {
  HandleTouchInput();
  if (rb) rb->setAngularVelocity(std::clamp(rb->angularVelocity(), -maxAngularVelocity, maxAngularVelocity));
}

void FlappyJumpController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPartitionLine) return;
  const bool twoPlayers = GameManager::Instance().IsPlayerVsPlayer;
  // The list ends at a touch on the interface (the back button): no tap
  // that lands with it, or after it, makes a ball jump. A touch on the line
  // itself is blue's.
  for (const SideTouch& t : touchesBySide(scene(), *cam, CenterPartitionLine->transform().position().y, Side::Blue)) {
    if (!t.touch.began()) continue;
    if (t.side == Side::Red ? isRed : (twoPlayers && !isRed)) jump();
  }
}

// The new leap replaces whatever the ball was doing: a fall stops at once.
void FlappyJumpController::jump() {
  if (!rb) return;
  rb->setVelocity({0.f, jumpForce});
  rb->addTorque(torqueForce);
  if (_flappyJumpManager) _flappyJumpManager->PlayJumpSound(isRed);
}

void FlappyJumpController::onSensorBegin(Collider& other) {
  if (!other.entity().get<FlappyJumpRingDetector>()) return;
  if (transform().position().y > other.transform().position().y) enteredFromTop = true;
}

void FlappyJumpController::onSensorEnd(Collider& other) {
  auto* detector = other.entity().get<FlappyJumpRingDetector>();
  if (!detector || !enteredFromTop || transform().position().y >= other.transform().position().y) return;
  enteredFromTop = false;
  // Once the match is won, nothing scores: play has no battle time to end
  // here (no count-down opens it), so the match's own end is the guard.
  if (!detector->isLive() || !_flappyJumpManager || _flappyJumpManager->isGameOver()) return;
  detector->DisableRing();
  if (flappyType == FlappyPlayerType::Red) _flappyJumpManager->AddRedPoint();
  else _flappyJumpManager->AddBluePoint();
  _flappyJumpManager->ShowPoint(flappyType == FlappyPlayerType::Red, other.transform().position());
}

}  // namespace duel
