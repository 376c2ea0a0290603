#include "common/input/MultiTouchRayInput.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace duel {

namespace {

// A finger that has left the glass this frame. A finger the system cancels
// (a call coming in, the app losing focus) never reports a lift, so it counts
// as lifted where it was; otherwise its side would stay held by a finger
// that no longer exists.
bool lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; }

}  // namespace

void MultiTouchRayInput::onFirstFrame() {
  if (!mainCam) mainCam = Ref<Camera>(Camera::main(scene()));
}

void MultiTouchRayInput::onDisabled() { UnBindAllEvents(); }

void MultiTouchRayInput::addHalfAreas(float width, float halfHeight, int layer) {
  for (bool blue : {false, true}) {
    Entity* e = scene().create(blue ? "BlueTouchArea" : "RedTouchArea");
    e->layer = layer;
    e->transform().setPosition({0.f, (blue ? 0.5f : -0.5f) * halfHeight, 0.f});
    auto* box = e->add<BoxCollider>(Vec2(width, halfHeight));
    box->setSensor(true);
    (blue ? collider2 : collider1) = Ref<Collider>(box);
  }
}

void MultiTouchRayInput::UnBindAllEvents() {
  OnPlayer1Down.clear();
  OnPlayer2Down.clear();
  OnPlayer1Up.clear();
  OnPlayer2Up.clear();
}

void MultiTouchRayInput::CheckTouchEnd(int id) {
  if (id == touch1ID) {
    touch1ID = -1;
    OnPlayer1Up.raise();
  } else if (id == touch2ID) {
    touch2ID = -1;
    OnPlayer2Up.raise();
  }
}

void MultiTouchRayInput::onFrame() {
  const std::vector<Touch>& touches = scene().engine().input.touches();
  if (touches.size() > static_cast<std::size_t>(kMaxRoutedFingers)) {
    if (!paused_)
      DebugLog::write("MultiTouchRayInput: " + std::to_string(touches.size()) +
                      " fingers on the screen; touches wait until no more than two remain.");
    paused_ = true;
    return;
  }
  paused_ = false;
  if (touches.empty()) return;

  // A camera made after the scene started is picked up when it appears.
  if (!mainCam) mainCam = Ref<Camera>(Camera::main(scene()));
  auto* world = scene().findSystem<PhysicsWorld>();
  if (!mainCam || !world) return;

  // Walk a copy: a handler may make the input drop its fingers (a reset).
  const std::vector<Touch> frameTouches = touches;
  for (const Touch& touch : frameTouches) {
    Vec2 point(mainCam->screenToWorld(touch.position));
    std::vector<Ref<Collider>> hits;
    for (Collider* c : world->collidersAt(point, QueryFilter{kDefaultQueryMask, true})) hits.emplace_back(c);

    for (const Ref<Collider>& hit : hits) {
      if (!hit) continue;  // destroyed by a handler of an earlier hit
      if (hit == collider1 && player1Input) {
        if (!handleSideHit({touch1ID, startPos1, currentPos1, OnPlayer1Down, "Player 1 Down!!!"}, touch, point)) return;
      } else if (hit == collider2 && player2Input) {
        if (!handleSideHit({touch2ID, startPos2, currentPos2, OnPlayer2Down, "Player 2 Down!!!"}, touch, point)) return;
      } else if (lifted(touch) && isUpOutside) {
        CheckTouchEnd(touch.fingerId);
      }
    }
  }
}

bool MultiTouchRayInput::handleSideHit(Side side, const Touch& touch, Vec2 point) {
  if (touch.began()) {
    side.touchId = touch.fingerId;
    side.startPos = point;
    if (side.pressed.hasHandlers()) side.pressed.raise();
    DebugLog::write(side.downLine);
  } else if (lifted(touch)) {
    // The side's own finger releases it. For the other side's finger this
    // area is just some other collider: that finger's side is released here
    // only with isUpOutside.
    if (touch.fingerId == side.touchId || isUpOutside) CheckTouchEnd(touch.fingerId);
  } else {
    // A finger of the other player resting on or sliding over this area.
    if (touch.fingerId != side.touchId) return false;
    side.currentPos = point;
  }
  return true;
}

}  // namespace duel
