// Red light, green light from keys and pads: each side's direction keys or
// stick push its runner's joystick; letting go stands the runner still.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
const bool registered = GameKeys::add("RedLightGreenLight", [] {
  return GameKeys{SideKeys::steer("RedJoystick", "run (let go to freeze)"),
                  SideKeys::steer("BlueJoystick", "run (let go to freeze)")};
});
}  // namespace

}  // namespace duel
