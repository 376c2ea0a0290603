#include "games/board/connectfour/Connect4Ball.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Trigger.h"

namespace duel::connectfour {

void Connect4Ball::ShowLine(int axis) {
  const Transform& t = transform();
  if (axis >= 0 && axis < t.childCount()) t.child(axis)->entity().setActive(true);
}

// A dropped ball falls freely until it reaches its slot, then stays there
// exactly: the balls of a column do not sink into each other under the
// weight of those above.
void Connect4Ball::onPhysicsStep() {
  if (!isPlaced || !slot) return;
  auto* body = entity().get<Rigidbody>();
  auto* shape = entity().get<CircleCollider>();
  if (!body || !shape || body->type() != BodyType::Dynamic) return;
  Vec3 rest = slot->transform().position();
  float radius = shape->radius() * transform().lossyScale().x;
  if (transform().position().y > rest.y + kSettleDistance * radius) return;
  body->setType(BodyType::Static);
  transform().setPosition(rest);
}

Vec3 Connect4Ball::toWorld(Vec2 fingerScreen) const {
  const Camera* cam = Camera::main(scene());
  return cam ? cam->screenToWorld(fingerScreen, screenPoint.z) : Vec3(fingerScreen, 0.f);
}

void Connect4Ball::onFrame() {
  const Connect4Controller* ctrl = Connect4Controller::instance.get();
  if (!ctrl || isPlaced || !ctrl->IsHumanTurn() || ctrl->ball.get() != this) {
    isDrag = false;
    finger_ = -1;
    return;
  }
  const Input& input = scene().engine().input;
  if (!isDrag) {
    for (const Touch& t : input.touches())
      if (t.began()) {
        beginDrag(t);
        break;
      }
    if (!isDrag) return;
  }
  const Touch* t = input.touchById(finger_);
  if (!t || t->phase == TouchPhase::Cancelled) {  // taken away from us: no drop
    isDrag = false;
    finger_ = -1;
    return;
  }
  if (ctrl->isBattleStarted) follow(t->position);
  if (t->phase == TouchPhase::Ended) {
    isDrag = false;
    finger_ = -1;
    release(t->position);
  }
}

void Connect4Ball::beginDrag(const Touch& t) {
  isDrag = true;
  finger_ = t.fingerId;
  Vec3 at = transform().position();
  const Camera* cam = Camera::main(scene());
  screenPoint = Vec3(cam ? cam->worldToScreen(at) : Vec2(at), at.z);
  offset = at - toWorld(t.position);
}

void Connect4Ball::follow(Vec2 fingerScreen) {
  Transform& t = transform();
  Vec3 finger = toWorld(fingerScreen);
  Transform* parent = t.parent();
  Vec3 local = parent ? parent->pointToLocal(finger) : finger;
  Vec3 now = t.localPosition();
  t.setLocalPosition(Vec3(std::clamp(local.x, -kDragLimit, kDragLimit), now.y, 0.f));
}

void Connect4Ball::release(Vec2 fingerScreen) {
  Connect4Controller* ctrl = Connect4Controller::instance.get();
  Vec3 at = toWorld(fingerScreen);
  QueryFilter filter;
  filter.layerMask = layerMask;
  for (Collider* c : scene().system<PhysicsWorld>().collidersAt(Vec2(at), filter)) {
    const Connect4Trigger* area = c->entity().get<Connect4Trigger>();
    if (!area) continue;
    // The board decides whether the column has room: a full column keeps the
    // ball up here, to be dragged again. The drop itself marks the ball placed.
    if (!ctrl->IsValidMove(area->col)) {
      ctrl->RefuseDrop(area->col);
      return;
    }
    ctrl->CellClicked(area->col, area->transform().localPosition().x);
    return;
  }
}

}  // namespace duel::connectfour
