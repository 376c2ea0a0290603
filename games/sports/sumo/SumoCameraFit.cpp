/*
 * Sets the camera's half-height afresh from the screen shape every frame, so a changed aspect is
 * followed at once.
 */
#include "games/sports/sumo/SumoCameraFit.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace duel {

void SumoCameraFit::fit() {
  auto* cam = entity().get<Camera>();
  if (!cam) return;
  const float aspect = cam->aspect();
  if (!(aspect > 0.f)) return;  // no screen yet
  // At 0.4 wide to 1 high, 2.3 / 0.4 = 5.75 beats 5; from 0.46 up, 5 stands.
  const float wanted = std::max(size, minHalfWidth / aspect);
  if (wanted > size && !reported_) {
    char line[120];
    std::snprintf(line, sizeof line, "Sumo: a narrow screen (%.3f wide to 1 high); the view widens to keep the ring",
                  aspect);
    DebugLog::write(line);
  }
  reported_ = reported_ || wanted > size;
  cam->size = wanted;
}

}  // namespace duel
