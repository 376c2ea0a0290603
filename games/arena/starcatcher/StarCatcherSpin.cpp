/*
 * Drives a picture's local turn and uniform scale from one clock, which restarts whenever the
 * component is enabled.
 */
#include "games/arena/starcatcher/StarCatcherSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace duel {

void StarCatcherSpin::onFrame() {
  const float dt = scene().engine().clock.frameTime;
  time_ += dt;
  Transform& t = transform();
  t.setLocalEuler({0.f, 0.f, std::fmod(t.localEuler().z + degreesPerSecond * dt, 360.f)});
  const float grown = growSeconds > 0.f ? std::min(time_ / growSeconds, 1.f) : 1.f;
  // Once grown, a pulse of 0.08 swings the scale between 0.92 and 1.08.
  const float s = grown * (1.f + pulse * std::sin(time_ * pulsePerSecond * 6.2831853f));
  t.setLocalScale({s, s, 1.f});
}

}  // namespace duel
