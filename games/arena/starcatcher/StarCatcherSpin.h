#pragma once
#include "engine/core/Component.h"

namespace duel {

// Turns a picture steadily and breathes its size, in game time, after
// growing in from nothing: the star's twinkle and the black hole's swirl.
class StarCatcherSpin : public Component {
 public:
  float degreesPerSecond = 90.f;
  float pulse = 0.f;         // share of the size it swells by
  float pulsePerSecond = 1.f;
  float growSeconds = 0.f;   // from nothing to full size when it first shows

  void onEnabled() override { time_ = 0.f; }  // each showing grows in again
  void onFrame() override;

 private:
  float time_ = 0.f;
};

}  // namespace duel
