#pragma once
#include "engine/ui/UiTrackControl.h"

namespace duel {

// A value picked by dragging a knob along a track; the fill rect grows from
// the start of the track to the knob. The difficulty picker is one with three
// steps (0, 0.5, 1); the volume sliders are continuous.
class UiSlider : public UiTrackControl {
 public:
  Ref<RectLayout> fillRect;

 protected:
  void refreshVisuals() override;
};

}  // namespace duel
