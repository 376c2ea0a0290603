// Star catcher from keys and pads: each side's direction keys or pad stick
// push its own on-screen stick, so the rocket flies the way they point.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
const bool registered = GameKeys::add("StarCatcher", [] {
  return GameKeys{SideKeys::steer("RedJoystick", "fly"), SideKeys::steer("BlueJoystick", "fly")};
});
}  // namespace

}  // namespace duel
