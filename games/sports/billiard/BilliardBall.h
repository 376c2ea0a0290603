#pragma once
#include "engine/core/Component.h"

namespace duel {

class BilliardManager;
class BilliardTurnManager;

// A red, blue or black ball: scores for its colour when it drops, keeps the
// shooter's turn when it is the shooter's own, and the black one ends the frame.
class BilliardBall : public Component {
 public:
  enum class BallType { RedBall = 0, BlueBall = 1, BlackBall = 2 };

  static constexpr float kDestroyDelay = 1.3f;
  static constexpr float kToPocketSeconds = 0.3f;
  static constexpr float kShrinkSpeed = 1.f;  // scale units per second
  // Own points a side needs before the black ball wins it the frame.
  static constexpr int kPointsBeforeBlack = 7;

  Ref<BilliardManager> _billiardManager;
  Ref<BilliardTurnManager> _billiardTurnManager;
  BallType ballType = BallType::RedBall;

  // In a pocket: out of play for good.
  bool isPocketed() const { return pocketed_; }

  void onSensorBegin(Collider& other) override;
  void onContactBegin(const Contact& contact) override;

 private:
  void Score();
  void DropInto(Entity& pocket);

  bool pocketed_ = false;
};

}  // namespace duel
