/*
 * Turns one finger's drag into a shot. While play is open and canShoot holds, onFrame starts an
 * aim from a touch on the cue ball, follows that finger, and on its lift either discards the pull
 * or starts the return sequence. That sequence closes canShoot, slides the stick back over several
 * frames and ends in StrikeBall, which pushes the ball. strikeDirection and strikePower carry the
 * shot from release to strike, so nothing may change them in between.
 */
#include "games/sports/billiard/BilliardCue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/sports/billiard/BilliardManager.h"
#include "games/sports/billiard/BilliardTurnManager.h"

namespace duel {

namespace {
// Too short a vector gives a zero direction instead of a division by almost nothing; its length is
// still reported.
Vec2 unitOrZero(Vec2 v, float& length) {
  length = glm::length(v);
  return length > BilliardCue::kNoDirection ? v / length : Vec2(0.f);
}
}  // namespace

void BilliardCue::onFirstFrame() { SetAimLine(Vec2(0.f), Vec2(0.f)); }

void BilliardCue::SetAimLine(Vec2 from, Vec2 to) {
  if (!aimLine) return;
  aimLine->points = {Vec3(from, 0.f), Vec3(to, 0.f)};
  aimLine->startWidth = kAimStartWidth;
  aimLine->endWidth = kAimEndWidth;
}

Vec2 BilliardCue::ToWorld(Vec2 screen) const { return Vec2(_mainCamera->screenToWorld(screen)); }

// Climbs the parents, so a touch area on a child of the cue ball counts as the ball itself.
bool BilliardCue::IsOnCueBall(const Collider& c) const {
  for (const Entity* e = &c.entity(); e; e = e->parent())
    if (e == cueBall.get()) return true;
  return false;
}

void BilliardCue::onFrame() {
  if (!_billiardManager || !_billiardTurnManager || !_mainCamera || !cueBall) return;
  const float dt = gameClock().frameTime;
  if (_billiardManager->isBattleTime && _billiardTurnManager->canShoot) {
    const auto& touches = scene().engine().input.touches();
    // Only a touch that begins in this frame can take the cue; a finger sliding onto the ball
    // later does not.
    if (!isAiming && !touches.empty() && touches.front().began()) TouchBegan(touches.front());
    if (isAiming) {
      // The finger is found again by its id, so other touches cannot steer the shot.
      const Touch* finger = nullptr;
      for (const Touch& t : touches)
        if (t.fingerId == aimFinger_) finger = &t;
      if (!finger || finger->phase == TouchPhase::Cancelled)
        DropAim();  // taken away: no shot
      else if (finger->phase == TouchPhase::Ended)
        Release(*finger);
      else
        FollowFinger(*finger, dt);
    }
  } else if (isAiming) {
    // Play or the turn closed during the pull, so the aim ends without a shot.
    DropAim();
  }
  if (_billiardManager->isBattleTime && !isAiming) {
    Camera& cam = *_mainCamera;
    // The cap prevents overshoot on long frames: at rate 10, a 0.2 s frame would give a factor of
    // 2 and swing past the rest size.
    cam.size += (kRestViewSize - cam.size) * std::min(1.f, kViewEaseRate * dt);
  }
}

void BilliardCue::TouchBegan(const Touch& touch) {
  mousePos_1 = ToWorld(touch.position);
  hitColliderTemp = nullptr;
  for (Collider* c : scene().system<PhysicsWorld>().collidersAt(mousePos_1))
    if (IsOnCueBall(*c)) {
      hitColliderTemp = c;
      break;
    }
  if (!hitColliderTemp) return;
  isAiming = true;
  aimFinger_ = touch.fingerId;
  startPosition = mousePos_1;
  dragStartPosition = Vec3(touch.position, 0.f);
}

void BilliardCue::FollowFinger(const Touch& touch, float frameTime) {
  currentPos = ToWorld(touch.position);
  // Points from the ball towards the butt, opposite to the strikeDirection that Release computes.
  direction_1 = unitOrZero(currentPos - startPosition, d);
  const Vec2 ball = cueBall->transform().position2();
  if (cueStick) {
    if (d >= kMinPull) cueStick->setActive(true);
    // With the defaults, a pull of 2.4 or more puts the stick 2.4 / 2.5 + 1.8 = 2.76 units behind
    // the ball.
    PlaceStick(ball + direction_1 * (std::min(d, fullPull) / kDrawBackRatio + cueStickOffset), direction_1);
  }
  SetAimLine(ball, ball - direction_1 * (d * kAimLineRatio));

  // The view draws back while the finger moves, so that long pulls stay on screen.
  currentMousePosition = Vec3(touch.position, 0.f);
  dragDistance = glm::distance(Vec2(dragStartPosition), Vec2(currentMousePosition));
  newSize = _mainCamera->size + dragDistance * zoomSensitivity * frameTime;
  _mainCamera->size = std::clamp(newSize, kMinViewSize, kMaxViewSize);
  // Moving the reference makes the next distance cover one frame's movement only, so a resting
  // finger stops the zoom.
  dragStartPosition = currentMousePosition;
}

void BilliardCue::Release(const Touch& touch) {
  isAiming = false;
  aimFinger_ = -1;
  endPos = ToWorld(touch.position);
  strikeDirection = unitOrZero(startPosition - endPos, dist);
  SetAimLine(Vec2(0.f), Vec2(0.f));
  if (dist >= kMinPull - kPullTolerance) {
    strikePower = PowerOfPull(dist);
    runSequence(ReturnCueStickAndStrike());
  } else if (cueStick) {
    cueStick->setActive(false);  // too short a pull: the same side may aim again
  }
}

void BilliardCue::DropAim() {
  isAiming = false;
  aimFinger_ = -1;
  SetAimLine(Vec2(0.f), Vec2(0.f));
  if (cueStick) cueStick->setActive(false);
}

Sequence BilliardCue::ReturnCueStickAndStrike() {
  // Closed before the stick starts back, so onFrame accepts no second aim while this shot is
  // pending.
  _billiardTurnManager->canShoot = false;
  targetPos = cueBall->transform().position2() - strikeDirection * cueStickOffset;
  while (cueStick && cueBall) {
    Transform& stick = cueStick->transform();
    if (glm::distance(stick.position2(), targetPos) <= kStickAtRest) {
      cueStick->setActive(false);
      StrikeBall(strikeDirection, strikePower);
      co_return;
    }
    const float step = returnSpeed * gameClock().frameTime;
    // PlaceStick wants the direction of the butt, hence the minus. From a full default pull the
    // stick has 0.96 units to return, about 0.19 s at speed 5.
    PlaceStick(Vec2(moveTowards(Vec3(stick.position2(), 0.f), Vec3(targetPos, 0.f), step)), -strikeDirection);
    co_await nextFrame();
  }
}

// Power grows linearly and then stays flat: with the defaults a pull of 0.6 gives 2.5, and 3 gives
// 10. A fullPull of zero or less would break the division, so it yields maxPower.
float BilliardCue::PowerOfPull(float length) const {
  if (fullPull <= 0.f) return maxPower;
  return maxPower * std::clamp(length / fullPull, 0.f, 1.f);
}

const Sprite* BilliardCue::FullStickSprite() const {
  if (!_billiardTurnManager) return nullptr;
  const BilliardTurnManager& turns = *_billiardTurnManager;
  return turns.billiardTurn == BilliardTurn::RedTurn ? &turns.cueStickRedSprite : &turns.cueStickBlueSprite;
}

void BilliardCue::PlaceStick(Vec2 at, Vec2 back) {
  Transform& stick = cueStick->transform();
  stick.setPosition(Vec3(at, 0.f));
  stick.setLocalEuler({0.f, 0.f, glm::degrees(std::atan2(back.y, back.x))});
  auto* look = cueStick->get<SpriteRenderer>();
  const Sprite* full = FullStickSprite();
  if (!look || !full || !full->valid()) return;
  // The picture runs from the tip (its left edge) to the butt. Only the part
  // short of the top or bottom rail's outer edge is drawn, corners included.
  const Vec2 size = full->worldSize();
  const Vec2 tip = at - back * (size.x * full->pivot.x);
  float shown = size.x;
  // An almost level stick is left whole, since the division by back.y below would blow up.
  if (std::fabs(back.y) > kNoDirection) {
    const float edge = back.y > 0.f ? railEdgeY : -railEdgeY;
    // The slanted butt's corner reaches the edge before its centre line. For back (0.6, 0.8),
    // tip.y 2, edge 3.6 and thickness 0.16, the centre line has 2 units, the corner takes 0.06,
    // and 1.94 are shown.
    const float corner = size.y * 0.5f * std::fabs(back.x) / std::fabs(back.y);
    shown = std::clamp((edge - tip.y) / back.y - corner, 0.f, size.x);
  }
  Sprite cut = *full;
  cut.region.z = full->region.z * shown / size.x;
  // The pivot is a fraction of the drawn width, so it grows as the picture shrinks: 3.2 units cut
  // to 1.6 turn a pivot of 0.5 into 1.
  cut.pivot.x = shown > 0.f ? full->pivot.x * size.x / shown : 0.f;  // the tip stays where it was
  look->setSprite(cut);
}

void BilliardCue::StrikeBall(Vec2 direction, float power) {
  // No shot once the frame is decided.
  if (!cueBall || (_billiardManager && _billiardManager->isGameOver)) return;
  auto* rb = cueBall->get<Rigidbody>();
  if (!rb) return;
  if (_billiardManager) _billiardManager->PlayStickSound();
  rb->addImpulse(direction * power * cueForce);
  if (_billiardTurnManager) _billiardTurnManager->CheckIfAllBallsStoped();
  if (cueBallYellowOutline) {
    // An outline tween still running would compete with the shrink over the same scale.
    scene().system<TweenSystem>().stopTweensOf(*cueBallYellowOutline);
    tween::resize(*cueBallYellowOutline, 0.f, kOutlineSeconds);
  }
}

}  // namespace duel
