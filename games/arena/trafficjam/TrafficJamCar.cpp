#include "games/arena/trafficjam/TrafficJamCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "games/arena/trafficjam/TrafficHitTrigger.h"
#include "games/arena/trafficjam/TrafficJamManager.h"

namespace duel {

namespace {
constexpr float kBoxAcross = 0.9f;  // the box reaches 90 % across the screen
}  // namespace

void TrafficJamCar::onFirstFrame() {
  myTrans = &transform();
  if (Camera* cam = Camera::main(scene())) XRange = std::abs(cam->viewportToWorld({kBoxAcross, 0.5f}).x);
}

Vec3 TrafficJamCar::UnitOrZero(Vec3 v) {
  v.z = 0.f;
  const float len = glm::length(v);
  if (!std::isfinite(len) || len < 1e-6f) return Vec3(0.f);
  return v / len;
}

bool TrafficJamCar::InBox(Vec3 p) const { return std::abs(p.x) <= XRange && std::abs(p.y) <= YRange; }

float TrafficJamCar::TiltFor(Vec3 d) { return kTilt - 2.f * kTilt * std::clamp(d.y + 0.5f, 0.f, 1.f); }

// The car moves a share of the way to the point one direction-step ahead;
// when that point is outside the box it does not move at all this frame.
void TrafficJamCar::Drive(std::optional<Vec2> band) {
  if (!myTrans) return;
  const Vec3 at = myTrans->position();
  move = at + direction;
  if (InBox(move)) {
    if (band) move.y = std::clamp(move.y, band->x, band->y);
    const float t = std::clamp(speed * gameClock().frameTime, 0.f, 1.f);
    myTrans->setPosition(at + (move - at) * t);
  }
  myTrans->setLocalEuler({0.f, 0.f, TiltFor(direction)});
}

// Another car bumps both apart; a hazard knocks and hurts. Either way the
// knock is straight up or down, away from what was met.
void TrafficJamCar::onSensorBegin(Collider& other) {
  if (isDead || (manager && manager->isCompleted)) return;  // a wreck, or a decided match, takes no more knocks
  Entity& what = other.entity();
  const Vec3 away = UnitOrZero(transform().position() - what.transform().position());
  const Vec3 push = UnitOrZero({0.f, away.y, 0.f});
  if (what.get<TrafficJamCar>()) {
    Collision(push, kBumpTime);
  } else if (TrafficHitTrigger* hazard = what.get<TrafficHitTrigger>()) {
    Collision(push, kHitTime);
    TakeDamage(hazard->damage);
  }
}

void TrafficJamCar::Collision(Vec3 pushDirection, float time) {
  isCollided = true;
  direction = UnitOrZero(pushDirection);
  if (manager) manager->SmallExplosion(transform().position() - direction);
  cancelCall("EndCollision");  // the newest knock decides when the car is free again
  callLater("EndCollision", time, [this] { EndCollision(); });
}

void TrafficJamCar::EndCollision() { isCollided = false; }

void TrafficJamCar::TakeDamage(int damage) {
  if (isDead || (manager && manager->isCompleted)) return;  // a wreck explodes once; a decided match stays decided
  health = std::clamp(health - damage, 0, kMaxHealth);
  if (body && static_cast<std::size_t>(health) < colors.size()) body->setTint(colors[static_cast<std::size_t>(health)]);
  if (health == 0) {
    isDead = true;
    StopSmoke();
    if (manager) manager->DeathExplosion(transform().position());
  }
  if (manager) manager->CheckWinStatus();
}

void TrafficJamCar::StopSmoke() {
  if (smoke) smoke->stop();
}

}  // namespace duel
