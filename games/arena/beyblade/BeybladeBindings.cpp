// Beyblade from keys and pads: each side's direction keys or stick push its
// on-screen stick, and letting go lets the top drift back to the middle.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
[[maybe_unused]] const bool registered = GameKeys::add("Beyblade", [] {
  return GameKeys{SideKeys::steer("RedJoystick", "steer your top"), SideKeys::steer("BlueJoystick", "steer your top")};
});
}  // namespace

}  // namespace duel
