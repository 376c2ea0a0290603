#pragma once
#include "games/reflex/pulltherope/PullTheRopeHumanController.h"

namespace duel {

class PullTheRopeBlueController;

// Red's pulls, from taps on the lower half. A red pull stops the blue
// player's movement but never the bot's: against the bot, red pulls into a
// rope that keeps going up. Red pulls towards the bottom line, so its step
// is negative.
class PullTheRopeRedController : public PullTheRopeHumanController {
 public:
  PullTheRopeRedController() { pullDistance = -0.2f; }

  Ref<PullTheRopeBlueController> _blueController;
  bool isFirstPullPlayer1 = true;

  // One red pull.
  void EnableController();

 protected:
  Side side() const override { return Side::Red; }
  void pullOnce() override { EnableController(); }
};

}  // namespace duel
