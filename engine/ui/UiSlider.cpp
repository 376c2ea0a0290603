/*
 * Stretches the fill from the track's start to the current value on each refresh.
 */
#include "engine/ui/UiSlider.h"

namespace duel {

void UiSlider::refreshVisuals() {
  UiTrackControl::refreshVisuals();
  if (RectLayout* f = fillRect.get()) anchorSpan(*f, 0.f, value());
}

}  // namespace duel
