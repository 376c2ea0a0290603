#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace duel {

class Camera;

// What a drawable gets while the frame is drawn: the target and the mapping
// from world units (or, for the interface, screen pixels) to target pixels.
class DrawContext {
 public:
  DrawContext(RenderBackend& backend, const Camera* camera, Vec2 screenToTarget);

  RenderBackend& backend() const { return backend_; }
  const Camera* camera() const { return camera_; }  // null while the interface draws
  // World point (or, without a camera, screen pixel) to target pixels.
  Vec2 toTarget(Vec3 p) const;
  // Target pixels per world unit (per screen pixel without a camera).
  float scale() const { return unit_; }

  // A sprite on the plane of `world` (its matrix), `size` in world units,
  // mirrored on request. Rotations about x and y squash it as an orthographic
  // view of the turned plane would.
  void drawSprite(const Sprite& sprite, const Mat4& world, Vec2 size, Color tint, bool flipX = false,
                  bool flipY = false) const;
  // A textured quad given by its four corners (bottom-left, bottom-right,
  // top-right, top-left) in world or screen units, with a uv rectangle
  // (u0, v0 top-left, u1, v1 bottom-right).
  void drawQuad(const Texture* tex, const Vec3 corners[4], Vec4 uv, Color tint) const;
  // A quad whose corners carry their own colours (gradients, fading trails).
  void drawQuadColors(const Texture* tex, const Vec3 corners[4], Vec4 uv, const Color colors[4]) const;
  // Untextured convex or fan-shaped polygon.
  void drawPolygon(const std::vector<Vec3>& points, Color c) const;
  // A strip of quads along points with a width per point (lines, trails).
  // Missing widths or colours repeat the last one given.
  void drawStrip(const std::vector<Vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Texture* tex = nullptr) const;
  // The same with the texture's uv rectangle (u0, v0, u1, v1) laid along it:
  // u runs from u0 to u1 by length along the points, v across from one edge
  // to the other.
  void drawStrip(const std::vector<Vec3>& points, const std::vector<float>& widths,
                 const std::vector<Color>& colors, const Texture* tex, Vec4 uv) const;

 private:
  RenderBackend& backend_;
  const Camera* camera_;
  Vec2 screenToTarget_;
  float unit_;
};

// A component that draws itself in the world, seen by the scene's cameras.
// Drawing order: sortingLayer, then orderInLayer, then depth (farther z first),
// then creation order.
class Drawable : public Component {
 public:
  int sortingLayer = 0;
  int orderInLayer = 0;
  virtual void draw(const DrawContext& ctx) const = 0;
};

// A component that draws over the world in screen pixels (interface canvases),
// after every camera, in increasing screenOrder.
class ScreenDrawable : public Component {
 public:
  virtual int screenOrder() const { return 0; }
  virtual void drawScreen(const DrawContext& ctx) const = 0;
};

}  // namespace duel
