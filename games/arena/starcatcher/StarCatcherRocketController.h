#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"

namespace duel {

class StarCatcherManager;
class StarCatcherStarSpawner;

// One rocket, red or blue. A human flies it with its own floating stick:
// the rocket faces the stick and speeds up towards a speed set by how far
// the stick is pushed, and coasts, slowing, with the stick let go. The blue
// rocket (isAI) is flown by the bot against a single player: straight at
// the star, or at the red rocket while there is none. Every frame, in every
// phase, a rocket leaving the screen comes back in at the opposite edge.
class StarCatcherRocketController : public Component {
 public:
  Ref<StarCatcherManager> _starCatcherManager;
  Ref<StarCatcherStarSpawner> _starCatcherStarSpawner;
  Ref<Joystick> _redJoystick;  // the stick that steers this rocket (blue's rocket has blue's)
  Ref<Camera> mainCamera;
  Ref<ParticleSystem> rocketParticle;  // the engine's flame
  bool isBlackHole = false;
  float maxSpeed = 5.f;        // units per second at full stick
  float rotationSpeed = 200.f;
  float dampingFactor = 0.95f;  // the coasting speed kept per frame (of 1/60 s)
  float acceleration = 5.f;
  Ref<Rigidbody> rb;
  float horizontal = 0.f, vertical = 0.f;
  float angle = 0.f;  // degrees, 0 pointing right
  float targetSpeed = 0.f;
  Vec3 newPosition{0.f};
  bool isAI = false;
  Ref<Entity> RedRocket;
  Ref<Entity> Star;
  bool canFollow = false;
  float starFollowSpeed = 1.f;
  float rocketFollowSpeed = 1.f;
  Vec2 targetPosition{0.f};
  Ref<AudioSource> rocketSound, aiRocketSound;
  float followSpeed = 3.f;
  Vec2 pushDirection{0.f};
  // The rocket's picture, tinted while the black hole holds it.
  Ref<SpriteRenderer> look;
  Color caughtTint = colors::white;

  // The bot waits this long after the scene starts before it flies.
  static constexpr float kBotStartDelay = 3.f;
  // What a bump gives the other rocket.
  static constexpr float kPushImpulse = 5.f;
  // The frame length dampingFactor is counted in, so coasting slows alike at any frame rate.
  static constexpr float kDampingFrame = 1.f / 60.f;
  // starFollowSpeed at Easy, Medium and Hard.
  static constexpr float kStarFollowSpeeds[3] = {1.f, 1.5f, 2.f};

  void SetDifficulty();
  void EnableCanFollow();
  void PlayerControl();
  void AIControl();
  // The black hole has closed: control comes back.
  void DisableBlackhole();

  // The bot flies this rocket in this match.
  bool isBotFlown() const;
  // The current star for this rocket's flight: none once it has been caught.
  Entity* currentStar() const;

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const Contact& c) override;
  void onSensorBegin(Collider& other) override;

 private:
  void turnTowards(float targetAngle);
  void setFlame(bool on);
  void screenWrap();
  void catchStar(Entity& star);
};

}  // namespace duel
