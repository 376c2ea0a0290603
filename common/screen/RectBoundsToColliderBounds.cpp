/*
 * Copies a rectangle's centre and size onto a box collider, divided by the canvas scale: 200 at
 * scale 2 gives 100.
 */
#include "common/screen/RectBoundsToColliderBounds.h"

namespace duel {

void RectBoundsToColliderBounds::SetRectToCollider() {
  if (!rectTransform || !collider) return;
  UiFrame frame = rectTransform->frame();
  float scale = rectTransform->canvasScale();
  collider->setOffset(frame.localCenter() / scale);
  collider->setSize(frame.size() / scale);
}

}  // namespace duel
