#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class SumoWrestlingManager;

// One wrestler: a tap gives its body a push towards the opponent and swings
// its arms; on the blue side the bot taps for it; it ends the round when it
// is pushed onto one of the ring-out lines.
class SumoWrestler : public Component {
 public:
  Ref<SumoWrestlingManager> _sumoWrestlingManager;
  Ref<Rigidbody> rb;
  float forceAmount = 10.f;
  Ref<Entity> ArmOne, ArmTwo;
  Ref<Entity> armUperPos, armBottomPos;
  bool isAIControlled = false;
  float aiMoveInterval = 1.f;
  float aiMoveTimer = 0.f;
  Ref<Entity> RedBtnScaleableObj, BlueBtnScaleableObj;
  Ref<Entity> TopTargetLine, BottomTargetLine;
  Ref<ParticleSystem> hitParticle;
  bool flag = true;

  // Seconds between bot taps at Easy, Medium and Hard.
  static constexpr std::array<float, 3> kBotTapInterval = {0.4f, 0.26f, 0.2f};
  // One arm swing, and the button's pulse there and back.
  static constexpr float kArmMoveSeconds = 0.05f;
  static constexpr float kButtonPulseScale = 1.2f;
  static constexpr float kButtonPulseSeconds = 0.05f;

  void SetDifficulty();
  void MoveUp();    // red's tap
  void MoveDown();  // blue's tap, the bot's too
  void ArmAnim();
  void PerformAIMovement();
  void ResultFunc();

  void onFirstFrame() override;
  void onFrame() override;
  void onContactBegin(const Contact& contact) override;
  void onSensorBegin(Collider& other) override;

 private:
  void push(Vec2 impulse, const Ref<Entity>& button, Vec3 buttonScale);
  static void pulse(Entity& button, Vec3 restingScale);

  Vec3 redButtonScale_{1.f}, blueButtonScale_{1.f};
  bool botWasPlaying_ = false;
};

}  // namespace duel
