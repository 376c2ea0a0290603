/*
 * Builds small physics scenes for tests and records what their entities are told. A test calls
 * place, wall or ball inside its scene-building callback, adds a NoticeLog where it wants to
 * listen, then advances time with fixedSteps and reads the log. The log grows for as long as its
 * component lives, so counts cover the whole run. The scene's first frame has to be spent with a
 * plain step before fixedSteps, or one of the n frames carries no time.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

namespace duel::test {

// Writes every physics notice an entity hears, as "kind:OtherEntity".
struct NoticeLog : Component {
  std::vector<std::string> lines;
  // Full contacts, in the same order as the "begin" lines, for checks on details the text leaves
  // out.
  std::vector<Contact> begins;
  std::vector<Touch> presses;

  void onContactBegin(const Contact& c) override {
    note("begin", *c.otherEntity);
    begins.push_back(c);
  }
  void onContactStay(const Contact& c) override { note("stay", *c.otherEntity); }
  void onContactEnd(const Contact& c) override { note("end", *c.otherEntity); }
  void onSensorBegin(Collider& other) override { note("sensorBegin", other.entity()); }
  void onSensorStay(Collider& other) override { note("sensorStay", other.entity()); }
  void onSensorEnd(Collider& other) override { note("sensorEnd", other.entity()); }
  void onPressed(const Touch& t) override { presses.push_back(t); }

  // Matches the whole line, so count("begin:Ground") ignores "begin:Ground2" and "stay:Ground".
  int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  void note(const std::string& kind, Entity& other) { lines.push_back(kind + ":" + other.name); }
};

inline Entity* place(Scene& s, const std::string& name, Vec2 at, Entity* parent = nullptr) {
  Entity* e = s.create(name, parent);
  // The position is local: with a parent, at is an offset from it. Depth is 0 until a test
  // overwrites it.
  e->transform().setLocalPosition(Vec3(at, 0.f));
  return e;
}

// A still box without a body of its own.
inline Entity* wall(Scene& s, const std::string& name, Vec2 at, Vec2 size) {
  Entity* e = place(s, name, at);
  e->add<BoxCollider>(size);
  return e;
}

inline Entity* ball(Scene& s, const std::string& name, Vec2 at, float radius = 0.25f,
                    BodyType type = BodyType::Dynamic) {
  Entity* e = place(s, name, at);
  e->add<Rigidbody>(type);
  e->add<CircleCollider>(radius);
  return e;
}

// Exact fixed steps: one frame of 0.02 s each (after the scene's first,
// timeless frame).
inline void fixedSteps(Harness& h, int n) {
  for (int i = 0; i < n; ++i) h.stepFrame(0.02f);
}

inline PhysicsWorld& physics(Harness& h) { return h.scene().system<PhysicsWorld>(); }

}  // namespace duel::test
