#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

class KnifeThrowPlayer;
class KnifeThrowBot;
class KnifeThrower;
class KnifeTarget;

// One knife: held ready, flying along its own up axis times `direction`,
// stuck in the target (a child of it, spinning with it), or bouncing off a
// knife already stuck there and switched off a little later.
class KnifeObject : public Component {
 public:
  float speed = 4.f;         // world units a second in flight
  float radiusOffset = 0.f;  // how far the pivot sits inside the rim when stuck
                             // (against `direction`)
  float direction = 1.f;     // +1 flies along its up axis, -1 against it
  bool isStuck = false;
  bool isLaunched = false;
  bool isHit = false;
  Ref<KnifeThrowPlayer> player;  // the human who threw it, or none
  Ref<KnifeThrowBot> bot;        // the bot that threw it, or none
  Ref<Rigidbody> rigidBody;
  Vec3 backVector{0.f};  // the way it bounces off

  void Launch(KnifeThrowPlayer *_player);
  void Launch(KnifeThrowBot *_bot);
  void StickToTarget(KnifeTarget &target);
  void Bounce();
  // Off the screen for good: deactivated and released.
  void CloseKnife() {
    entity().setActive(false);
    entity().destroy();
  }
  void CheckHitCounts(bool hit);

  void onFirstFrame() override;
  void onFrame() override;
  void onSensorBegin(Collider &other) override;

  static constexpr float kBounceImpulse = 80.f;
  static constexpr float kBounceSpin = 15.f;  // angular impulse
  static constexpr float kCloseAfterBounce = 3.f;
  // A bounced knife's collider goes out of play on this layer, which the
  // scene lets meet nothing and no query sees: off for the game, while the
  // body keeps the shape that gives it its weight and its tumble.
  static constexpr int kOutOfPlayLayer = kIgnoreQueriesLayer;

 private:
  KnifeThrower *thrower() const;
  void LaunchBy(KnifeThrower &t);
  void HitKnife();
  // Whether this knife's blade lies on a knife already stuck: a knife that
  // reaches a stuck one and the wood in the same step bounces.
  bool TouchesStuckKnife() const;
  Rigidbody *body();
};

}  // namespace duel
