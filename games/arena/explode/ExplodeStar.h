#pragma once
#include "common/motion/PathMoveLoop.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class ExplodeManager;

// A star that travels a looping path across the field. A rocket bursts it;
// it comes back at its start point a second later. Its picture leans 20°
// into the way it is going.
class ExplodeStar : public Component {
 public:
  Ref<PathMoveLoop> moveLoop;      // carries the star along its path
  Ref<SpriteRenderer> sprite;      // the picture, on a child that leans
  Vec3 startPos{0.f};              // where it is when the scene starts
  Ref<Collider> collider;          // what the rockets meet; gone while the star is burst
  Ref<ExplodeManager> manager;

  static constexpr float kTilt = 20.f;        // degrees
  static constexpr float kTiltSeconds = 0.1f;

  // Back at the start of its path, shown and whole again.
  void ResetStar();
  // Bursts: an effect, the sound, and the star hidden with no collider.
  void Destroy();
  // Whether the star is out on the field (not burst).
  bool isShown() const;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void Show(bool on);
  TweenRef tilt_;
  int leaning_ = 0;  // -1 left, +1 right, 0 not yet
};

}  // namespace duel
