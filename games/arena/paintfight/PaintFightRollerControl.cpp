/*
 * Drives a player's roller once per physics step: first the position is brought back inside the
 * limits, then the stick gives a velocity, the roller turns towards it, and the velocity is cut so
 * that the step ends inside. centreLimits supplies the same limits to both the position and the
 * velocity.
 */
#include "games/arena/paintfight/PaintFightRollerControl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Contact.h"
#include "games/arena/paintfight/PaintFightManager.h"
#include "games/arena/paintfight/PaintFightRollerBot.h"

namespace duel::paintfight {

namespace {
// The shortest turn from one heading to another, in -180 … 180 degrees.
float turnBetween(float from, float to) {
  // fmod leaves less than a full turn either way, so one correction is enough: from 170 to -170
  // gives -340, then 20.
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d < -180.f) d += 360.f;
  return d;
}
}  // namespace

void PaintFightRollerControl::onPhysicsStep() {
  ClampPositionWithinCamera();
  PaintFightManager* m = _paintFightManager.get();
  Rigidbody* body = rb.get();
  if (!body) return;
  Vec2 velocity(0.f);
  if (m && m->isBattleTime && Joystick) velocity = Vec2(Joystick->horizontal(), Joystick->vertical()) * moveSpeed;
  // A stick at rest has no direction, so the roller keeps its last heading. The turn uses the
  // velocity before the cut below, so a roller held against an edge still turns.
  if (velocity != Vec2(0.f)) {
    const float target = glm::degrees(std::atan2(velocity.y, velocity.x)) - rotationOffset;
    const float now = transform().angleZ();
    const float turn = turnBetween(now, target);
    const float most = rotationSpeed * Clock::kFixedStep;
    // The last part of a turn lands exactly on the target instead of swinging past it.
    transform().setAngleZ(std::abs(turn) <= most ? target : now + std::copysign(most, turn));
  }
  // Pushed against an edge, the roller stops at it rather than poking out
  // for a step and being pulled back.
  if (std::optional<std::pair<Vec2, Vec2>> limits = centreLimits()) {
    const Vec2 at = transform().position2();
    const Vec2 next = glm::clamp(at + velocity * Clock::kFixedStep, limits->first, limits->second);
    velocity = (next - at) / Clock::kFixedStep;
  }
  body->setVelocity(velocity);
}

// Where the roller's centre may be: halfWidth world units inside the left
// and right edges of the view, halfHeight inside the top and bottom.
std::optional<std::pair<Vec2, Vec2>> PaintFightRollerControl::centreLimits() const {
  Camera* cam = mainCamera.get();
  if (!cam || !(cam->size > 0.f) || !(cam->aspect() > 0.f)) return std::nullopt;
  // A margin as a fraction of the view, whose height is 2 * size: 2.1 units at size 5 is 0.21. The
  // cap at 0.5 makes both limits meet in the middle of a narrow view instead of crossing, which
  // clamp does not allow.
  const float a = std::min(halfWidth / (2.f * cam->size * cam->aspect()), 0.5f);
  const float c = std::min(halfHeight / (2.f * cam->size), 0.5f);
  return std::pair{Vec2(cam->viewportToWorld({a, c})), Vec2(cam->viewportToWorld({1.f - a, 1.f - c}))};
}

void PaintFightRollerControl::ClampPositionWithinCamera() {
  Camera* cam = mainCamera.get();
  std::optional<std::pair<Vec2, Vec2>> limits = centreLimits();
  if (!cam || !limits) return;
  const Vec3 at = transform().position();
  const Vec2 view = cam->worldToViewport(at);
  const Vec2 lo = cam->worldToViewport(Vec3(limits->first, at.z)), hi = cam->worldToViewport(Vec3(limits->second, at.z));
  const Vec2 clamped = glm::clamp(view, lo, hi);
  // The position is written only when it was really outside.
  if (clamped == view) return;
  transform().setPosition(cam->viewportToWorld(clamped, at.z));
}

void PaintFightRollerControl::onContactBegin(const Contact& c) {
  const Entity* other = c.otherEntity;
  // Anything but another roller makes no bump. Blue's control is given neither sound nor splash by
  // the scene, so one meeting is not played twice.
  if (!other || !(other->get<PaintFightRollerControl>() || other->get<PaintFightRollerBot>())) return;
  playIfPresent(bumpSound);
  if (ParticleSystem* splash = bumpSplash.get()) {
    splash->transform().setPosition(Vec3(c.point(), 0.f));
    splash->play();
  }
}

}  // namespace duel::paintfight
