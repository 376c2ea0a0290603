#pragma once
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace duel {

class BeachBallManager;

// A side wall of the pool: a thrown ball that hits it splashes there and
// boings.
class BeachBallWallsCollision : public Component {
 public:
  Ref<BeachBallManager> _beachBallManager;
  Recipe HitParticle;  // the splash made where a ball hits

  void onContactBegin(const Contact& contact) override;
};

}  // namespace duel
