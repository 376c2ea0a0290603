#include "games/arena/trafficjam/TrafficJamRoad.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"

namespace duel {

void ScrollingPicture::Scroll(float by) {
  offset += by;
  offset -= std::floor(offset);  // kept in 0 … 1 so a long match loses no precision
  if (sprite) sprite->region.x = offset * patternPx;
}

// The upper half lies turned half round, so its texture sliding the other
// way streams past in the same direction on the screen as the lower half.
void TrafficJamRoad::onFrame() {
  if (!isMoving) return;
  const float dt = gameClock().frameTime;
  grassUp.Scroll(grassSpeed * dt);
  grassDown.Scroll(-grassSpeed * dt);
  if (!roadLine) return;
  Transform& line = roadLine->transform();
  Vec3 at = line.localPosition();
  at.x += lineSpeed * dt;
  line.setLocalPosition(at.x >= kLinePeriod ? Vec3(0.f) : at);
}

}  // namespace duel
