/*
 * Moves a paddle towards its player's finger and keeps the direction and speed factor of its
 * stroke current. Touch events only change flags and the speed; the frame step does the moving,
 * after refreshing the vectors to the target corners that bound the shot. Once the finger lifts,
 * direction and factor keep their last values.
 */
#include "games/sports/pingpong/PingPongPlayer.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "games/sports/pingpong/PingPongStroke.h"

namespace duel {

void PingPongPlayer::onCreated() { baseSpeed = moveSpeed; }

void PingPongPlayer::onFirstFrame() {
  // Taken again so that a speed set after creation becomes the base.
  baseSpeed = moveSpeed;
  lastPos = targetPos = myTrans().position();
  ballDirection = Vec3(glm::normalize(Vec2(center - lastPos)), 0.f);
  if (!manager || !manager->input) return;
  MultiTouchRayInput& input = *manager->input;
  const bool red = player == Player::Player1;
  Ref<PingPongPlayer> self(this);
  (red ? input.OnPlayer1Down : input.OnPlayer2Down).add([self] {
    if (self) self->MoveStart();
  });
  (red ? input.OnPlayer1Up : input.OnPlayer2Up).add([self] {
    if (self) self->MoveStop();
  });
}

void PingPongPlayer::MoveStart() {
  isMoving = true;
  isStart = true;
  // Built from the base speed, so a second touch during the rush can't compound the boost: 8 gives
  // 40 each time.
  moveSpeed = baseSpeed * kStartBoost;
  callLater("ResetMoveSpeed", kStartSeconds, [this] { ResetMoveSpeed(); });
}

void PingPongPlayer::MoveStop() { isMoving = false; }

void PingPongPlayer::ResetMoveSpeed() {
  isStart = false;
  moveSpeed = baseSpeed;
}

void PingPongPlayer::onFrame() {
  if (!isMoving) return;
  SetVectors();
  MovePlayerToInputPosition();
}

void PingPongPlayer::SetVectors() {
  const Vec3 at = myTrans().position();
  if (point1) pos1 = point1->transform().position() - at;
  if (point2) pos2 = point2->transform().position() - at;
}

void PingPongPlayer::MovePlayerToInputPosition() {
  if (!once) {
    once = true;
    return;
  }
  if (!manager || !manager->input) return;
  const MultiTouchRayInput& input = *manager->input;
  targetPos = Vec3(player == Player::Player1 ? input.currentPos1 : input.currentPos2, 0.f);
  // Measured from the previous position, so it must precede the update of lastPos; a finger 0.6
  // units away gives 1.5.
  multiplier = PingPongStroke::multiplier(Vec2(targetPos), Vec2(lastPos));
  const Vec3 at = myTrans().position();
  // At speed 8 and 60 fps this covers about 0.13 of the gap; the cap at 1 keeps a long frame from
  // overshooting.
  const float step = std::clamp(moveSpeed * gameClock().frameTime, 0.f, 1.f);
  const Vec3 now = at + (targetPos - at) * step;
  myTrans().setPosition(now);
  if (isStart) {
    ballDirection = Vec3(glm::normalize(Vec2(center - now)), 0.f);
  } else {
    ballDirection = Vec3(PingPongStroke::direction(Vec2(now - lastPos), Vec2(pos1), Vec2(pos2),
                                                   player == Player::Player1),
                         0.f);
  }
  lastPos = now;
}

Vec2 PingPongPlayer::RotateVectorToAngle(Vec2 v, float angle) const {
  return PingPongStroke::RotateVectorToAngle(v, angle);
}

void PingPongPlayer::HitImpact() {
  if (manager) manager->PlayImpact(impactPart, myTrans().position());
}

}  // namespace duel
