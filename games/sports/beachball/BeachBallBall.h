#pragma once
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Math.h"

namespace duel {

class BeachBallController;
class BeachBallManager;

// The beach ball: it splashes where a thrown ball hits it, tinted in the
// thrower's colour, and scores when it floats over a far line (the line at
// blue's end gives red a point, the one at red's end blue).
class BeachBallBall : public Component {
 public:
  Ref<BeachBallController> _beachBallController;
  Ref<Entity> RedWinLine, BlueWinLine;
  Recipe HitParticle;
  Color redColor = colors::red, blueColor = colors::blue;
  Ref<Entity> redObj, blueObj;

  // The line's light comes up over this long when it is crossed.
  static constexpr float kLineFadeSeconds = 0.5f;

  void onContactBegin(const Contact& contact) override;
  void onSensorBegin(Collider& other) override;

 private:
  BeachBallManager* manager() const;  // the controller's
  void scored(const Ref<Entity>& line, bool red);
};

}  // namespace duel
