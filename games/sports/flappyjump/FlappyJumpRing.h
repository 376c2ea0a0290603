#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace duel {

class FlappyJumpRing;
// The hoops on the screen, shared by the spawner that fills it and the bot
// that reads it: a hoop taken out is gone for both at once.
using FlappyJumpHoops = std::vector<Ref<FlappyJumpRing>>;

// Drifts a hoop from right to left on its kinematic body, so the balls meet
// a moving rim; past the left edge the hoop leaves the spawner's list and is
// destroyed.
class FlappyJumpRing : public Component {
 public:
  float moveSpeed = 2.f;
  // The x past which the hoop has left the screen for good.
  float leftEdge = -5.f;

  void onPhysicsStep() override;
  void onFrame() override;
};

}  // namespace duel
