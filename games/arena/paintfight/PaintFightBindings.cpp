// Paint fight from keys and pads: each side's direction keys or pad stick
// push its own joystick; while one is held the roller rolls and, with two
// players, paints.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
const bool registered = GameKeys::add("PaintFight", [] {
  return GameKeys{SideKeys::steer("RedJoystick", "roll & paint"), SideKeys::steer("BlueJoystick", "roll & paint")};
});
}  // namespace

}  // namespace duel
