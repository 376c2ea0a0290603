/*
 * Takes the cue ball off the table when it enters a pocket and brings it back. onSensorBegin
 * freezes the body and starts two tweens; the end of the shrink calls ResetCueBall, which restores
 * parent, body type, size and place. FreePlace picks a spot where the ball overlaps no other
 * solid.
 */
#include "games/sports/billiard/BilliardCueBall.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "games/sports/billiard/BilliardPocket.h"

namespace duel {

void BilliardCueBall::onSensorBegin(Collider& other) {
  // The flag keeps a second sensor contact from starting the drop again while the ball shrinks.
  if (returning_ || !other.entity().get<BilliardPocket>()) return;
  returning_ = true;
  Entity& pocket = other.entity();
  if (auto* rb = entity().get<Rigidbody>()) rb->setType(BodyType::Static);
  transform().setParent(&pocket.transform());
  tween::travel(entity(), pocket.transform().position(), kToPocketSeconds);
  // The shrink (0.5 s) must outlast the travel (0.3 s), or the travel would still be moving the
  // ball after its reset.
  tween::resize(entity(), 0.f, kShrinkSeconds).whenDone([this] { ResetCueBall(); });
}

void BilliardCueBall::ResetCueBall() {
  returning_ = false;
  // The parent comes first because the local position set below is measured from it.
  if (parent) transform().setParent(&parent->transform(), false);
  if (auto* rb = entity().get<Rigidbody>()) rb->setType(BodyType::Dynamic);
  if (cueBallPos) {
    const Transform& spot = cueBallPos->transform();
    const auto* circle = entity().get<CircleCollider>();
    float radius = circle ? circle->radius() * std::max(spot.lossyScale().x, spot.lossyScale().y) : 0.f;
    transform().setLocalScale(spot.localScale());
    transform().setLocalPosition(FreePlace(spot.localPosition(), radius));
  }
  for (const Ref<Rigidbody>& b : balls)
    if (b) b->setVelocity(Vec2(0.f));
}

Vec3 BilliardCueBall::FreePlace(Vec3 local, float radius) {
  if (radius <= 0.f) return local;
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  const Transform* table = transform().parent();
  auto toWorld = [&](Vec3 at) { return Vec2(table ? table->pointToWorld(at) : at); };
  const Vec2 home = toWorld(local);
  const QueryFilter solids{kAllLayers, false};
  auto isFree = [&](Vec3 at) {
    Vec2 w = toWorld(at);
    for (Collider* c : world.overlapCircle(w, radius, solids))
      if (&c->entity() != &entity()) return false;
    // Never past a cushion: the way from the starting place must stay on the cloth.
    Vec2 way = w - home;
    // The ray runs one radius beyond the target, so the ball's rim must clear the cushion too.
    float len = glm::length(way);
    if (len > 0.f)
      for (const RaycastHit& hit : world.raycastAll(home, way / len, len + radius, solids))
        if (dynamic_cast<EdgeCollider*>(hit.collider)) return false;
    return true;
  };
  if (isFree(local)) return local;
  // To either side first, then along the table.
  const float step = radius * 2.05f;
  // Steps are slightly wider than a ball: radius 0.13 gives 0.2665 units, and six reach about 1.6.
  for (int i = 1; i <= kFreePlaceSteps; ++i)
    for (Vec3 dir : {Vec3(-1.f, 0.f, 0.f), Vec3(1.f, 0.f, 0.f), Vec3(0.f, -1.f, 0.f), Vec3(0.f, 1.f, 0.f)}) {
      Vec3 at = local + dir * (step * static_cast<float>(i));
      if (isFree(at)) return at;
    }
  // With no free spot found, the ball returns to its starting place even though that is taken.
  return local;
}

}  // namespace duel
