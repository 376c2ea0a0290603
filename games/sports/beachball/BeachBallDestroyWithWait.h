#pragma once
#include "engine/core/Component.h"

namespace duel {

// Takes an effect object (a splash, a burst of sparks) away a few seconds
// after it appears, once it has played out.
class BeachBallDestroyWithWait : public Component {
 public:
  static constexpr float kWait = 5.f;

  void onFirstFrame() override;
};

}  // namespace duel
