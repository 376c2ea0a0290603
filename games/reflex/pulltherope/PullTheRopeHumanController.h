#pragma once
#include "engine/input/Controls.h"
#include "engine/input/Touch.h"
#include "games/reflex/pulltherope/PullTheRopeMover.h"

namespace duel {

// A player's fingers on their own half of the screen: every touch that lands
// there while play is on is one pull. Red's half lies below the centre
// point, blue's above it; a touch exactly on the centre height pulls for
// nobody, and a touch on the interface (the back button) ends the look at
// this frame's touches.
class PullTheRopeHumanController : public PullTheRopeMover {
 public:
  void HandleTouchInput();
  bool IsPointerOverUIObject(const Touch& touch) const;

  void onFirstFrame() override;
  void onFrame() override;

 protected:
  virtual Side side() const = 0;
  // Whether this side's touches count now (blue's only against a friend).
  virtual bool listening() const { return true; }
  // The side's one pull: EnableController or SetTargetPosition.
  virtual void pullOnce() = 0;

  // A pull: the side's particles and sound, the other human's movement
  // stopped, and then either nothing (the side's first tap of the match) or
  // a step of the rope towards this side.
  void pull(bool& firstPull, PullTheRopeMover* otherHuman);
};

}  // namespace duel
