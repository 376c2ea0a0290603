/*
 * Finds which colliders overlap sensors now and turns the change since the last update into begin,
 * stay and end notices. update() gathers candidate fixtures by bounding box, tests shape against
 * shape, compares the result with pairs_ and then replaces pairs_. The two queries read pairs_, so
 * they answer as of the last update.
 */
#include "engine/physics/SensorTracker.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeOverlap.h"

namespace duel {

void SensorTracker::update(const b2World& world, const std::vector<Collider*>& colliders, const PhysicsWorld& physics,
                           std::vector<PhysicsNotice>& out) {
  std::map<ColliderPair, std::pair<Ref<Collider>, Ref<Collider>>> now;
  for (Collider* s : colliders) {
    if (!s->isSensor() || !s->hasShape() || !s->body()->IsEnabled()) continue;
    for (b2Fixture* f : s->fixtures_) {
      const b2Transform& xf = f->GetBody()->GetTransform();
      for (b2Fixture* g : fixturesNear(world, shapeBox(*f->GetShape(), xf))) {
        if (g->GetBody() == f->GetBody()) continue;  // parts of one body never meet
        Collider* o = Collider::fromFixture(g);
        ColliderPair key = pairOf(*s, *o);
        // Two sensors find each other from both sides and a collider can have several fixtures, so
        // a pair already found is skipped.
        if (now.count(key) || !physics.layersCollide(s->layer(), o->layer())) continue;
        if (!overlaps(*f->GetShape(), xf, *g)) continue;
        // The lower serial goes first; overlappingLayers relies on key.first belonging to p.first.
        Collider* a = s->serial() < o->serial() ? s : o;
        now.emplace(key, std::make_pair(Ref<Collider>(a), Ref<Collider>(a == s ? o : s)));
      }
    }
  }
  for (auto& [key, p] : now) {
    PhysicsNotice n;
    n.kind = pairs_.count(key) ? PhysicsNotice::Kind::SensorStay : PhysicsNotice::Kind::SensorBegin;
    n.a = p.first;
    n.b = p.second;
    out.push_back(std::move(n));
  }
  // Whatever is in pairs_ but not in now has ended, so this must run before pairs_ is replaced.
  for (auto& [key, p] : pairs_) {
    if (now.count(key)) continue;
    PhysicsNotice n;
    n.kind = PhysicsNotice::Kind::SensorEnd;
    n.a = p.first;
    n.b = p.second;
    out.push_back(std::move(n));
  }
  pairs_ = std::move(now);
}

bool SensorTracker::overlapping(const Collider& a, const Collider& b) const { return pairs_.count(pairOf(a, b)) > 0; }

bool SensorTracker::overlappingLayers(const Collider& c, unsigned layerMask) const {
  for (auto& [key, p] : pairs_) {
    if (key.first != c.serial() && key.second != c.serial()) continue;
    const Collider* other = key.first == c.serial() ? p.second.get() : p.first.get();
    if (other && (layerBit(other->layer()) & layerMask)) return true;
  }
  return false;
}

}  // namespace duel
