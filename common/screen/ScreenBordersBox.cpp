/*
 * Measures the main camera's view in world units and builds four box walls around it as children
 * of this object. Marking them as borders may be asked for before or after that: AllColliders
 * records the wish and marks the walls that exist, and onFirstFrame marks them once built if the
 * wish is already there.
 */
#include "common/screen/ScreenBordersBox.h"

#include "common/screen/RocketBlocker.h"
#include "common/screen/ScreenMetrics.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"

namespace duel {

namespace {

Ref<Entity> wall(Entity& parent, const char* name, Vec3 scale, Vec3 position) {
  Entity* e = parent.scene().create(name, &parent);
  e->add<BoxCollider>();
  e->transform().setLocalScale(scale);
  e->transform().setPosition(position);
  return Ref<Entity>(e);
}

}  // namespace

void ScreenBordersBox::onFirstFrame() {
  Camera* cam = screen::mainCameraFor(*this);
  if (!cam) return;
  // Needs no check of its own: mainCameraFor returns a camera only when this size is finite and
  // positive.
  Vec2 px = scene().engine().screenSize;

  cameraPos = cam->transform().position();
  float halfWidth = glm::distance(cam->screenToWorld({0.f, 0.f}), cam->screenToWorld({px.x, 0.f})) * 0.5f;
  float halfHeight = glm::distance(cam->screenToWorld({0.f, 0.f}), cam->screenToWorld({0.f, px.y})) * 0.5f;
  screenSize = {halfWidth, halfHeight};

  Vec3 side(colDepth, 2.f * halfHeight, colDepth);
  Vec3 flat(2.f * halfWidth, colDepth, colDepth);
  // A wall's centre sits half its thickness beyond the edge, so its inner face lies on the edge:
  // half width 9 and colDepth 4 give a centre at 11, spanning 9 to 13.
  float reachX = halfWidth + colDepth * 0.5f, reachY = halfHeight + colDepth * 0.5f;
  topCollider = wall(entity(), "TopCollider", flat, {cameraPos.x, cameraPos.y + reachY, zPosition});
  bottomCollider = wall(entity(), "BottomCollider", flat, {cameraPos.x, cameraPos.y - reachY, zPosition});
  rightCollider = wall(entity(), "RightCollider", side, {cameraPos.x + reachX, cameraPos.y, zPosition});
  leftCollider = wall(entity(), "LeftCollider", side, {cameraPos.x - reachX, cameraPos.y, zPosition});
  if (bordersWanted_) markBorders();
}

void ScreenBordersBox::AllColliders() {
  bordersWanted_ = true;
  markBorders();
}

void ScreenBordersBox::markBorders() {
  for (const Ref<Entity>& w : {topCollider, bottomCollider, leftCollider, rightCollider}) {
    // Before onFirstFrame the references are empty, so an early call passes over them.
    if (!w) continue;
    w->layer = kIgnoreQueriesLayer;
    // A repeated call must not add a second marker.
    if (!w->get<RocketBlocker>()) w->add<RocketBlocker>();
  }
}

}  // namespace duel
