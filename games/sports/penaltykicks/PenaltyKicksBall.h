#pragma once
#include "engine/core/Component.h"

namespace duel {

class PenaltyKicksController;
class PenaltyKicksManager;

// The ball's trigger: meeting the keeper is a save, meeting a collider
// named "outside" is a kick gone wide. Only the kick's first outcome counts.
class PenaltyKicksBall : public Component {
 public:
  Ref<PenaltyKicksManager> _penaltyKicksManager;
  Ref<PenaltyKicksController> _penaltyKicksController;

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
