#pragma once
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace duel {

// One target of a set: the first arrow that enters it breaks it and scores
// for the arrow's side; arrows fly on through.
class ArcheryTarget : public Component {
 public:
  Recipe explodePart;  // the burst where it breaks
  Ref<Collider> collider;
  static constexpr float kBurstLife = 1.f;  // how long a burst is kept before it goes

  void DestroyTarget();
  bool isBroken() const { return broken_; }

  void onSensorBegin(Collider& other) override;

 private:
  bool broken_ = false;  // two arrows in one step must not break it twice
};

}  // namespace duel
