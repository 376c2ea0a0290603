#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"

namespace duel {

class BilliardManager;
class BilliardTurnManager;
struct Touch;

// The touch cue: a finger on the cue ball pulls the stick back, the aim line
// shows the shot, the camera draws back while the finger moves, and on
// release the stick returns and strikes. The bot strikes through StrikeBall too.
class BilliardCue : public Component {
 public:
  // A pull or stick nearer than this shoots nothing and shows no stick.
  static constexpr float kMinPull = 0.2f;
  // Screen pixels come back through the camera with a rounding error this big.
  static constexpr float kPullTolerance = 1e-4f;
  static constexpr float kNoDirection = 1e-5f;
  static constexpr float kDrawBackRatio = 2.5f;  // pull distance per unit of stick draw-back
  static constexpr float kAimLineRatio = 0.5f;   // aim line length per unit of pull
  static constexpr float kAimStartWidth = 0.2f;
  static constexpr float kAimEndWidth = 0.18f;
  static constexpr float kMinViewSize = 3.f;
  static constexpr float kMaxViewSize = 6.8f;
  static constexpr float kRestViewSize = 4.8f;
  static constexpr float kViewEaseRate = 10.f;   // per second, towards the rest size
  static constexpr float kStickAtRest = 0.001f;  // the returning stick has arrived
  static constexpr float kOutlineSeconds = 0.5f;

  Ref<BilliardManager> _billiardManager;
  Ref<BilliardTurnManager> _billiardTurnManager;
  Ref<Camera> _mainCamera;
  float zoomSensitivity = 0.1f;
  Vec3 dragStartPosition{0.f};
  Ref<Entity> cueBall, cueStick;
  float cueForce = 1.f;
  float maxPower = 10.f;
  Vec2 startPosition{0.f};
  bool isAiming = false;
  Ref<LineRenderer> aimLine;
  Vec2 strikeDirection{0.f};
  float strikePower = 0.f;
  float returnSpeed = 5.f;
  float cueStickOffset = 1.8f;
  // The pull that gives the hardest shot (maxPower), world units: a thumb's
  // easy reach, so that a third of it already sends the cue ball a long way.
  // A longer pull shoots no harder and draws the stick back no further.
  float fullPull = 2.4f;
  // The outer edges of the top and bottom rails (world y, ±): the stick is
  // drawn only inside them, clear of the scores beyond.
  float railEdgeY = 1e9f;
  Ref<Entity> cueBallYellowOutline;

  // Working values of the frame.
  Vec2 mousePos_1{0.f};
  Ref<Collider> hitColliderTemp;
  Vec2 currentPos{0.f};
  Vec2 direction_1{0.f};
  float d = 0.f;
  Vec3 currentMousePosition{0.f};
  float dragDistance = 0.f;
  float newSize = 0.f;
  Vec2 endPos{0.f};
  float dist = 0.f;
  Vec2 targetPos{0.f};

  void StrikeBall(Vec2 direction, float power);
  // The shot a pull of `length` world units gives (0 … maxPower).
  float PowerOfPull(float length) const;
  Sequence ReturnCueStickAndStrike();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void TouchBegan(const Touch& touch);
  void FollowFinger(const Touch& touch, float frameTime);
  void Release(const Touch& touch);
  void DropAim();
  void SetAimLine(Vec2 from, Vec2 to);
  // The stick's reference point at `at`, its butt pointing along `back`.
  void PlaceStick(Vec2 at, Vec2 back);
  const Sprite* FullStickSprite() const;
  Vec2 ToWorld(Vec2 screen) const;
  bool IsOnCueBall(const Collider& c) const;

  int aimFinger_ = -1;
};

}  // namespace duel
