/*
 * Converts points between screen pixels, view fractions and world units. The fractions are the
 * middle step: screenToWorld and worldToScreen each chain two conversions through them. Pixel
 * sizes are worked out from the engine's screen size on each call, so a resize needs no update
 * here. The file also picks a scene's main camera and creates the usual one.
 */
#include "engine/core/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace duel {

Vec4 Camera::pixelRect() const {
  Vec2 s = scene().engine().screenSize;
  return {viewRect.x * s.x, viewRect.y * s.y, viewRect.z * s.x, viewRect.w * s.y};
}

float Camera::aspect() const {
  Vec4 r = pixelRect();
  return r.w > 0.f ? r.z / r.w : 1.f;
}

float Camera::pixelsPerUnit() const {
  Vec4 r = pixelRect();
  // With size 5 and a view 1920 pixels high: 1920 / 10 = 192 pixels a unit.
  return size > 0.f ? r.w / (2.f * size) : 1.f;
}

Vec2 Camera::screenToViewport(Vec2 p) const {
  Vec4 r = pixelRect();
  return {r.z > 0 ? (p.x - r.x) / r.z : 0.f, r.w > 0 ? (p.y - r.y) / r.w : 0.f};
}

Vec2 Camera::viewportToScreen(Vec2 v) const {
  Vec4 r = pixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w};
}

Vec3 Camera::viewportToWorld(Vec2 v, float z) const {
  Vec3 c = transform().position();
  return {c.x + (v.x - 0.5f) * 2.f * halfWidth(), c.y + (v.y - 0.5f) * 2.f * size, z};
}

Vec2 Camera::worldToViewport(Vec3 w) const {
  Vec3 c = transform().position();
  float hw = halfWidth();
  // A view without width or height gives its middle, 0.5, instead of dividing by zero.
  return {hw > 0 ? (w.x - c.x) / (2.f * hw) + 0.5f : 0.5f, size > 0 ? (w.y - c.y) / (2.f * size) + 0.5f : 0.5f};
}

Vec3 Camera::screenToWorld(Vec2 s, float z) const { return viewportToWorld(screenToViewport(s), z); }
Vec2 Camera::worldToScreen(Vec3 w) const { return viewportToScreen(worldToViewport(w)); }

bool Camera::containsScreenPoint(Vec2 s) const {
  Vec4 r = pixelRect();
  // Edges count as inside, so a point on the border shared by two views belongs to both.
  return s.x >= r.x && s.x <= r.x + r.z && s.y >= r.y && s.y <= r.y + r.w;
}

Camera* Camera::main(const Scene& scene) {
  Camera* best = nullptr;
  for (Component* c : scene.components()) {
    auto* cam = dynamic_cast<Camera*>(c);
    // The strict comparison keeps the earlier camera in the scene's list when depths are equal.
    if (cam && cam->isLive() && cam->isMain && (!best || cam->depth < best->depth)) best = cam;
  }
  return best;
}

Camera* Camera::addMain(Scene& scene, Color background, float size) {
  Entity* e = scene.create("Main Camera");
  e->transform().setPosition({0.f, 0.f, -kMainDistance});
  auto* cam = e->add<Camera>();
  cam->size = size;
  cam->background = background;
  return cam;
}

}  // namespace duel
