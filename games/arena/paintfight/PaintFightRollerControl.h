#pragma once
#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Joystick.h"

namespace duel::paintfight {

class PaintFightManager;

// A human's roller: while play is on its fixed joystick sets the body's
// velocity and turns the roller towards where it heads; at every step it is
// kept on screen `halfWidth` and `halfHeight` world units inside the
// camera's edges. Red's roller also makes the bump when two rollers meet.
class PaintFightRollerControl : public Component {
 public:
  Ref<PaintFightManager> _paintFightManager;
  Ref<duel::Joystick> Joystick;
  float moveSpeed = 5.f;        // units per second at full stick
  float rotationSpeed = 200.f;  // degrees per second
  Ref<Rigidbody> rb;
  Ref<Camera> mainCamera;
  float halfWidth = 0.f, halfHeight = 0.f;
  float rotationOffset = 90.f;  // the picture faces up at rotation 0

  // Bump of two rollers: a sound and a splash of paint at the contact.
  Ref<AudioSource> bumpSound;
  Ref<ParticleSystem> bumpSplash;

  void ClampPositionWithinCamera();

  void onPhysicsStep() override;
  void onContactBegin(const Contact& c) override;

 private:
  // The lowest and highest world point the roller's centre may take.
  std::optional<std::pair<Vec2, Vec2>> centreLimits() const;
};

}  // namespace duel::paintfight
