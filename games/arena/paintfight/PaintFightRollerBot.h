#pragma once
#include "engine/physics/Rigidbody.h"

namespace duel::paintfight {

class PaintFightManager;

// The bot's roller: it rolls straight on at `speed`, takes a new random
// heading every `minTime` … `maxTime` seconds and whenever it bumps into
// something, and turns back into its area at the bounds. It plays the same
// at every difficulty.
class PaintFightRollerBot : public Component {
 public:
  Ref<PaintFightManager> _paintFightManager;
  float speed = 2.f;  // units per second
  float minTime = 1.f, maxTime = 5.f;
  Ref<Entity> leftBound, rightBound, topBound, bottomBound;
  Vec2 movementDirection{0.f, 1.f};
  float changeTime = 0.f;
  Ref<Rigidbody> rb;

  void SetRandomDirection();
  // Past a bound, the heading turns back inward; while still outside it
  // stays inward rather than flipping every frame.
  void CheckBounds();

  void onFirstFrame() override { SetRandomDirection(); }
  void onFrame() override;
  void onContactBegin(const Contact&) override { SetRandomDirection(); }
};

}  // namespace duel::paintfight
