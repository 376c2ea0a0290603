#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

enum class ProjectileType { Red = 0, Blue = 1 };

// A small thrown ball. It sets off along its thrower's aim when it first
// runs, banks off the pool's side walls back into the water, and is gone
// when it meets the beach ball or after its few seconds of flight.
class BeachBallProjectile : public Component {
 public:
  ProjectileType projectileType = ProjectileType::Red;
  float force = 10.f;
  Ref<Rigidbody> rb;

  // Seconds a ball flies before it is taken away.
  static constexpr float kLifetime = 5.f;
  // The extra push off each side wall, as a share of `force`: the two walls
  // are not alike, so a bank shot reads differently off either side.
  static constexpr float kLeftWallBank = 1.3f;
  static constexpr float kRightWallBank = 1.1f;

  void onFirstFrame() override;
  void onContactBegin(const Contact& contact) override;
};

}  // namespace duel
