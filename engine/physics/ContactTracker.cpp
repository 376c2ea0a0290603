/*
 * Keeps, for each pair of solid colliders, the list of Box2D contacts now touching between them.
 * Box2D calls the filter and the begin and end callbacks; the callbacks only update the list and
 * store begin notices. After the step, collect() compares each list with the pair's began flag and
 * writes out begin, stay or end. The touching queries read the same lists, so they can be asked
 * between steps.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace duel {

namespace {

Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// Adds what one contact tells about the pair (a, b): its points, the normal
// from b towards a and a's velocity relative to b's.
void describe(b2Contact& c, const Collider& a, PhysicsNotice& n) {
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  int count = c.GetManifold()->pointCount;
  bool aIsFixtureA = Collider::fromFixture(c.GetFixtureA()) == &a;
  b2Body* bodyA = (aIsFixtureA ? c.GetFixtureA() : c.GetFixtureB())->GetBody();
  b2Body* bodyB = (aIsFixtureA ? c.GetFixtureB() : c.GetFixtureA())->GetBody();
  // A stay notice runs through here once per contact. Points add up over them all, while normal
  // and velocity come from the first contact that has points.
  bool first = n.points.empty();
  for (int i = 0; i < count; ++i) n.points.push_back(toVec(wm.points[i]));
  if (!first || count == 0) return;
  // The manifold's normal runs from fixture A to fixture B.
  n.normal = toVec(aIsFixtureA ? -wm.normal : wm.normal);
  b2Vec2 at = wm.points[0];
  n.relativeVelocity = toVec(bodyA->GetLinearVelocityFromWorldPoint(at) - bodyB->GetLinearVelocityFromWorldPoint(at));
}

}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  return physics_.layersCollide(Collider::fromFixture(a)->layer(), Collider::fromFixture(b)->layer());
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider* ca = Collider::fromFixture(contact->GetFixtureA());
  Collider* cb = Collider::fromFixture(contact->GetFixtureB());
  ColliderPair key = pairOf(*ca, *cb);
  auto it = pairs_.find(key);
  // A collider of several pieces can have several contacts with one other collider; only the first
  // makes a begin notice.
  if (it != pairs_.end()) {
    it->second.contacts.push_back(contact);
    return;
  }
  // The lower serial becomes a, matching the order in the key; touchingLayers relies on key.first
  // being the serial of p.a.
  Collider* a = ca->serial() < cb->serial() ? ca : cb;
  Collider* b = a == ca ? cb : ca;
  pairs_.emplace(key, Pair{Ref<Collider>(a), Ref<Collider>(b), {contact}, true});
  PhysicsNotice n;
  n.kind = PhysicsNotice::Kind::ContactBegin;
  n.a = a;
  n.b = b;
  describe(*contact, *a, n);
  begun_.push_back(std::move(n));
}

void ContactTracker::EndContact(b2Contact* contact) {
  auto it = pairs_.find(
      pairOf(*Collider::fromFixture(contact->GetFixtureA()), *Collider::fromFixture(contact->GetFixtureB())));
  if (it == pairs_.end()) return;
  auto& list = it->second.contacts;
  // Box2D frees the contact after this call, so its pointer must go now. An emptied pair stays in
  // the map for collect() to judge.
  list.erase(std::remove(list.begin(), list.end(), contact), list.end());
}

void ContactTracker::collect(std::vector<PhysicsNotice>& out) {
  for (PhysicsNotice& n : begun_) out.push_back(std::move(n));
  begun_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    PhysicsNotice n;
    n.a = p.a;
    n.b = p.b;
    // A pair that began and ended within one step gets both notices here, begin first.
    if (p.contacts.empty()) {
      n.kind = PhysicsNotice::Kind::ContactEnd;
      out.push_back(std::move(n));
      it = pairs_.erase(it);
      continue;
    }
    // A pair that began in this step has its begin notice already, so its first stay comes a step
    // later.
    if (!p.began && p.a && p.b) {
      n.kind = PhysicsNotice::Kind::ContactStay;
      for (b2Contact* c : p.contacts) describe(*c, *p.a, n);
      out.push_back(std::move(n));
    }
    p.began = false;
    ++it;
  }
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
  auto it = pairs_.find(pairOf(a, b));
  // An emptied pair may still wait for collect(), so being in the map is not enough.
  return it != pairs_.end() && !it->second.contacts.empty();
}

bool ContactTracker::touchingLayers(const Collider& c, unsigned layerMask) const {
  for (auto& [key, p] : pairs_) {
    if (p.contacts.empty() || (key.first != c.serial() && key.second != c.serial())) continue;
    const Collider* other = key.first == c.serial() ? p.b.get() : p.a.get();
    if (other && (layerBit(other->layer()) & layerMask)) return true;
  }
  return false;
}

}  // namespace duel
