#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace duel {

class MoneyGrabberManager;

// A side's scoring area at its own edge of the table: money that comes
// into it, whoever dragged it there, leaves play and scores for that side.
class MoneyGrabberTarget : public Component {
 public:
  Ref<MoneyGrabberManager> manager;
  bool isPlayer1 = false, isPlayer2 = false;
  // The picture that pulses (a child, so the scoring area keeps its size).
  Ref<Entity> look;

  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.2f;  // out, and the same back

  // The target pulses and the money sound plays.
  void MoveToTarget(Entity& obj);
  void DisableObject(Entity& obj) { obj.setActive(false); }

  void onSensorBegin(Collider& other) override;

 private:
  Sequence Pulse(Ref<Entity> obj);
};

}  // namespace duel
