#pragma once
#include "engine/core/Component.h"
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class PullTheRopeManager;

// The pullers' feet: they stay planted while the rope (and the bodies on it)
// slide, and step after it all at once when it has got more than
// `pullDistance` away, so both teams shuffle along the field as they pull.
class PullTheRopeLegsFollowing : public Component {
 public:
  Ref<PullTheRopeManager> _pullTheRopeManager;
  float pullDistance = 1.f;   // how far the rope gets before the feet step
  Vec3 defaultPosition{0.f};  // where the feet stood when the scene started
  Ref<Entity> targetTransform;  // the rope
  std::vector<Ref<ParticleSystem>> stepDust;  // a puff under each pair of feet as they land

  void MoveLegs();
  void ResetLegs();

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace duel
