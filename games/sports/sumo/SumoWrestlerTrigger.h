#pragma once
#include "engine/core/Component.h"

namespace duel {

class SumoWrestlingManager;

// A second ring-out detector on a trigger of its own: a line object entering
// it (matched by name) ends the round. Its scoring is the wrestler's turned
// round: the top line gives blue the point, the bottom line red.
class SumoWrestlerTrigger : public Component {
 public:
  Ref<SumoWrestlingManager> _sumoWrestlingManager;
  Ref<Entity> TopTargetLine, BottomTargetLine;

  void ResultFunc();

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
