#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenRef.h"
#include "shell/GameModes.h"

namespace duel {

class SnakeEatManager;

// What both snakes do, the human ones and the bot: rest at the edge, lunge
// towards the middle with a flick of the tongue, and eat every ball that
// enters the mouth while the lunge is under way.
class Snake : public Component {
 public:
  Ref<SnakeEatManager> manager;
  Ref<Entity> defaultPoint;  // where the snake rests
  Ref<Entity> tongue;        // a child, moved along its local vertical
  Ref<Collider> collider;    // the solid head the balls bounce off
  Ref<Collider> trigger;     // the mouth, on only during a lunge
  Ref<Entity> eatPart;       // the bite effect at the lunge point
  bool isEating = false;     // a lunge is under way
  float yOffset = 1.5f;      // how far the lunge reaches towards the middle
  Vec3 targetPos{0.f};       // the lunge target
  // How far past the lunge target the score pop-ups appear: clear of the
  // snout even at the end of the lunge, so they never hide the face.
  float popupAhead = 1.f;

  // Puts the snake at rest and works out where its lunge ends.
  void SetInDefault();
  // Starts a lunge; ignored while one is under way.
  void Eat();
  // The tongue to the lower of its two places (out for blue, home for red).
  void MoveTongueDown();
  // The tongue to the upper of its two places (out for red, home for blue).
  void MoveTongueUp();

  // Whose points this snake's bites change.
  virtual Player side() const = 0;
  // +1 when the middle of the field is up from the snake (red), -1 otherwise.
  float towardsMiddle() const { return side() == Player::Player1 ? 1.f : -1.f; }
  // Where the tongue sits when it is home, in its parent's space.
  Vec3 tongueRest() const { return tongueRest_; }

  static constexpr float kMoveSeconds = 0.2f;     // each move of the head and of the tongue
  static constexpr float kStepWait = 0.1f;        // between the steps of a lunge
  static constexpr float kTongueReach = 0.5f;     // how far the tongue flicks out

  void onFirstFrame() override;
  void onSensorBegin(Collider& other) override;

 private:
  Sequence Lunge();
  void TongueOut();
  void TongueHome();
  void MoveTongueTo(float localY);
  void MoveHeadTo(Vec3 position);
  void SetMouthOpen(bool open);
  void ShowPopup(float x, Player eater, bool gain);

  Vec3 tongueRest_{0.f};
  bool tongueRestKnown_ = false;
  TweenRef headMove_, tongueMove_;
};

}  // namespace duel
