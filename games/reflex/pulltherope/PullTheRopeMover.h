#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

class PullTheRopeManager;

// What every puller of the rope shares: the three controllers sit on the
// rope itself and each eases it towards a target of its own, a step of
// `pullDistance` along y from wherever the rope was when that side last
// pulled. Red's and the bot's movements can run in the same frame; each then
// drags the rope a fraction of the way towards its own target.
class PullTheRopeMover : public Component {
 public:
  Ref<PullTheRopeManager> _pullTheRopeManager;
  Ref<Entity> CenterPoint;  // its world height divides red's half from blue's
  float pullDistance = 0.2f;  // signed world distance along y per pull
  float speed = 5.f;          // share of the remaining way the rope moves per second
  bool isMoving = false;
  Vec3 targetPosition{0.f};

  // The rope rests on the middle of the field: target (0, centre height, 0).
  void SetCenterPoint();
  // One frame of easing towards the target; the rope lands exactly on it
  // once it is nearer than kArrived.
  void MovePlayer();

  static constexpr float kArrived = 1e-4f;

 protected:
  // A pull that moves: the target becomes one step on from the rope's height now.
  void aimOneStep();
  bool playOn() const;
};

}  // namespace duel
