#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

class ExplodeManager;
class ExplodeRocket;

// What every launcher does, the human ones and the bot: turn its wheel, fire
// the rocket that rides on it, and seat the rocket again once it is gone.
class ExplodeLauncher : public Component {
 public:
  Ref<ExplodeManager> manager;
  Ref<Rigidbody> wheel;       // the turning wheel the rocket rides on
  Ref<Entity> spawnPoint;     // the rocket's seat on the wheel
  Ref<ExplodeRocket> rocket;
  Ref<Entity> hitPart;        // an effect the scene may give; nothing shows it
  Ref<Entity> aimGuide;       // the dotted curve ahead of the seated rocket
  float wheelSpeed = 120.f;   // degrees per second
  bool readyToFire = false;

  // The wheel turns at wheelSpeed.
  void RotateWheel();
  // Sends the rocket off the wheel the way it points now; nothing while it flies.
  void FireRocket();
  // Puts the rocket back on its seat, ready to fire at once.
  void ResetRocket();
};

}  // namespace duel
