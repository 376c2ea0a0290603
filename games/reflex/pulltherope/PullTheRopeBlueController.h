#pragma once
#include "games/reflex/pulltherope/PullTheRopeHumanController.h"

namespace duel {

class PullTheRopeRedController;

// Blue's pulls, from taps on the upper half, when blue is a friend; against
// the bot the upper half pulls nothing.
class PullTheRopeBlueController : public PullTheRopeHumanController {
 public:
  Ref<PullTheRopeRedController> _redController;
  bool isFirstPullPlayer2 = true;

  // One blue pull.
  void SetTargetPosition();

 protected:
  Side side() const override { return Side::Blue; }
  bool listening() const override;
  void pullOnce() override { SetTargetPosition(); }
};

}  // namespace duel
