// Pull the rope from keys and pads: each side's main action is a tap on its
// own half, as fast as the player can hammer it.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Well inside each half, on the side away from the back button and the scores.
constexpr Vec2 kRedTap{1.3f, -3.2f};
constexpr Vec2 kBlueTap{-1.3f, 3.2f};

const bool registered = GameKeys::add("PullTheRope", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "pull (tap fast)"), SideKeys::tapAt(kBlueTap, "pull (tap fast)")};
});
}  // namespace

}  // namespace duel
