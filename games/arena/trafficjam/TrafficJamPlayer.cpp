/*
 * Steers the car by its stick each frame, unless a knock holds its direction.
 */
#include "games/arena/trafficjam/TrafficJamPlayer.h"

namespace duel {

void TrafficJamPlayer::onFrame() {
  if (!isActive || isDead) return;
  if (!isCollided) direction = joystick ? Vec3(joystick->horizontal(), joystick->vertical(), 0.f) : Vec3(0.f);
  Drive();
}

}  // namespace duel
