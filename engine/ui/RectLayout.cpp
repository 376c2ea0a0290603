/*
 * Works out where a rect lies on screen from its anchors, pivot, rotation and parent frame.
 * frame() climbs the parents recursively to a full-screen root frame and applies frameIn on the
 * way back down, whereas the canvas walk calls frameIn directly with the parent frame it already
 * has.
 */
#include "engine/ui/RectLayout.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace duel {

void RectLayout::stretch(Vec4 insets) {
  anchorMin = {0.f, 0.f};
  anchorMax = {1.f, 1.f};
  pivot = {0.5f, 0.5f};
  // Insets (10, 20, 30, 40) give sizeDelta (-40, -60) and position (-10, -10): the centre moves
  // away from the larger inset.
  sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
  anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
}

void RectLayout::anchorAt(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
  pivot = pivotPoint;
}

UiFrame RectLayout::frameIn(const UiFrame& parent, float scale) const {
  Vec2 span = parent.size();
  Vec2 lo = parent.min + anchorMin * span;
  Vec2 hi = parent.min + anchorMax * span;
  // A 400 pixel wide parent with anchors 0 and 1, sizeDelta -40 and scale 0.5 gives 400 - 20 = 380
  // pixels.
  Vec2 size = (hi - lo) + sizeDelta * scale;
  Vec2 at = lo + (hi - lo) * pivot + anchoredPosition * scale;

  const Transform& t = transform();
  float angle = glm::radians(t.localEuler().z);
  Vec2 s = Vec2(t.localScale());
  float c = std::cos(angle), sn = std::sin(angle);
  // Translate to the pivot, then rotate, then scale (columns of a 2D affine map).
  glm::mat3 local(glm::vec3(c * s.x, sn * s.x, 0.f), glm::vec3(-sn * s.y, c * s.y, 0.f), glm::vec3(at, 1.f));

  UiFrame f;
  f.toScreen = parent.toScreen * local;
  // The rect's local origin is its pivot, so min and max are measured from there and rotation
  // leaves the pivot in place.
  f.min = -pivot * size;
  f.max = (Vec2(1.f) - pivot) * size;
  return f;
}

UiFrame RectLayout::frame() const {
  if (entity().get<Canvas>()) return Canvas::rootFrame(scene().engine().screenSize);
  Entity* parent = entity().parent();
  RectLayout* parentLayout = parent ? parent->get<RectLayout>() : nullptr;
  UiFrame above = parentLayout ? parentLayout->frame() : Canvas::rootFrame(scene().engine().screenSize);
  return frameIn(above, canvasScale());
}

Vec2 RectLayout::referenceSize() const { return frame().size() / canvasScale(); }

Canvas* RectLayout::canvas() const { return entity().getInParents<Canvas>(); }

float RectLayout::canvasScale() const {
  Canvas* c = canvas();
  return c ? c->scale() : 1.f;
}

}  // namespace duel
