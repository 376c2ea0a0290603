#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace duel {

class FrogFightManager;

enum class FrogType { RedFrog = 0, BlueFrog = 1 };

// The eating end of a frog: its trigger swallows any bee it touches, on a
// leaf, in the air or on its way into the water, and scores the bee's
// points for the frog's side.
class FrogFightFrog : public Component {
 public:
  Ref<FrogFightManager> _frogFightManager;
  FrogType frogType = FrogType::RedFrog;

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
