#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

class FlappyJumpManager;
struct Touch;

enum class FlappyPlayerType { Red = 0, Blue = 1 };

// One ball: a tap on its side's half of the screen makes it leap and spin,
// its spin is held to a gentle turn, and a drop down through a live hoop
// scores for its side. Blue's ball keeps its controller when the bot drives
// it: disabled, it still hears the hoops and scores the bot's drops.
class FlappyJumpController : public Component {
 public:
  Ref<FlappyJumpManager> _flappyJumpManager;
  float jumpForce = 10.f;
  Ref<Rigidbody> rb;
  bool enteredFromTop = false;
  float torqueForce = -200.f;
  float maxAngularVelocity = 45.f;
  Ref<Entity> CenterPartitionLine;
  FlappyPlayerType flappyType = FlappyPlayerType::Red;
  bool isRed = true;

  void HandleTouchInput();
  bool IsPointerOverUIObject(const Touch& touch) const;

  void onFrame() override;
  void onSensorBegin(Collider& other) override;
  void onSensorEnd(Collider& other) override;

 private:
  void jump();
};

}  // namespace duel
