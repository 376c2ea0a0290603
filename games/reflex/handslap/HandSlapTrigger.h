#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace duel {

class HandSlapManager;

// The zone a slap comes down on. Its object is on only while a slap is
// coming down; the defending hand's hittable collider inside it then counts
// as a landed slap, once per slap.
class HandSlapTrigger : public Component {
 public:
  Ref<Collider> targetCollider;  // the defender's hittable collider
  Ref<HandSlapManager> manager;  // the scene's manager, found when the scene starts

  // Scores the landed slap.
  void TargetHit();

  void onFirstFrame() override;
  void onSensorBegin(Collider& other) override { Touched(other); }
  void onSensorStay(Collider& other) override { Touched(other); }

 private:
  void Touched(Collider& other);
};

}  // namespace duel
