// Sumo from keys and pads: each side's main action taps its own half, as
// fast as the player can hammer it.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Well inside each half, clear of the wrestlers' tap buttons and the ring lines.
constexpr Vec2 kRedTap{0.f, -3.4f};
constexpr Vec2 kBlueTap{0.f, 3.4f};

const bool registered = GameKeys::add("Sumo", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "push (tap fast)"), SideKeys::tapAt(kBlueTap, "push (tap fast)")};
});
}  // namespace

}  // namespace duel
