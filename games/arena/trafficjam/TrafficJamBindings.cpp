// Traffic jam from keys and pads: each side's direction keys or pad stick
// push its own stick, as a thumb on it would.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
const bool registered = GameKeys::add("TrafficJam", [] {
  return GameKeys{SideKeys::steer("RedStick", "steer"), SideKeys::steer("BlueStick", "steer")};
});
}  // namespace

}  // namespace duel
