#include "common/screen/RectTransformSizeAdjust.h"

#include "engine/core/Entity.h"

namespace duel {

void RectTransformSizeAdjust::SetSizeX() {
  if (!rectTransform) return;
  Canvas* c = canvas ? canvas.get() : rectTransform->canvas();
  RectLayout* canvasRect = c ? c->entity().get<RectLayout>() : nullptr;
  if (!canvasRect) return;
  float width = canvasRect->referenceSize().x * sizeFactor;
  // The size delta adds to whatever the anchors span, so it moves by the
  // difference; the rectangle then has exactly this width under any anchors.
  rectTransform->sizeDelta.x += width - rectTransform->referenceSize().x;
}

}  // namespace duel
