#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/GameModes.h"

namespace duel {

class TrafficJamManager;

// What the red and the blue car share, driven by a hand or by the bot: the
// drive towards a point one direction-step ahead inside the road's box, the
// tilt, the knocks from traffic and from the other car, and the health that
// its tint shows. Both cars share one box centred on the road's middle line.
class TrafficJamCar : public Component {
 public:
  Ref<TrafficJamManager> manager;
  Player player = Player::Player1;  // not read
  Ref<ParticleSystem> smoke;        // the exhaust
  float speed = 3.f;
  float XRange = 0.f;  // half-width of the box, from the screen when the scene starts
  float YRange = 4.f;  // half-height of the box
  int health = kMaxHealth;
  bool isDead = false;
  bool isActive = true;
  std::vector<Color> colors;  // the tint at each health, 0 … 3
  Vec3 direction{0.f};
  Vec3 move{0.f};
  Transform* myTrans = nullptr;  // this car's own, looked up when the scene starts
  bool isCollided = false;
  Ref<SpriteRenderer> body;      // the picture the tint goes on

  static constexpr int kMaxHealth = 3;
  static constexpr float kBumpTime = 0.3f;  // knocked off the other car
  static constexpr float kHitTime = 0.4f;   // knocked off a hazard
  static constexpr float kTilt = 15.f;      // degrees at half a stick up or down, or more

  // Knocked along pushDirection for `time` seconds; a new knock cuts short the one before.
  void Collision(Vec3 pushDirection, float time);
  void TakeDamage(int damage);
  void EndCollision();
  void StopSmoke();

  // The box test the drive makes: may the car drive towards `p`?
  bool InBox(Vec3 p) const;
  // The tilt for a driving direction, degrees about the depth axis.
  static float TiltFor(Vec3 direction);
  // A direction scaled to length 1; zero (or not finite) stays zero.
  static Vec3 UnitOrZero(Vec3 v);

  void onFirstFrame() override;
  void onSensorBegin(Collider& other) override;

 protected:
  // One frame's drive towards `move`; `band` holds move.y to a range after the box test.
  void Drive(std::optional<Vec2> band = std::nullopt);
};

}  // namespace duel
