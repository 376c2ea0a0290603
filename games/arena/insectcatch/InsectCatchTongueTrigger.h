#pragma once
#include "engine/core/Component.h"

namespace duel {

class InsectCatchManager;
class InsectCatchBeeSpawner;

// On each tongue: an insect the tongue touches is eaten (once, by the first
// tongue that gets it), flies into the frog's mouth, is replaced at once and
// scores for the tongue's side.
class InsectCatchTongueTrigger : public Component {
 public:
  enum class FrogType { Red = 0, Blue = 1 };

  FrogType frogType = FrogType::Red;
  Ref<InsectCatchManager> _insectCatchManager;
  Ref<InsectCatchBeeSpawner> _insectCatchBeeSpawner;
  Ref<Entity> frag;  // the frog's mouth, where an eaten insect goes

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
