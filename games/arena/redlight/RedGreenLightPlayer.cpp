#include "games/arena/redlight/RedGreenLightPlayer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"

namespace duel {

namespace {
constexpr float kStill = 1e-10f;  // a squared stick length below this is no push at all
}

Vec2 RedGreenLightPlayer::runDirection(Vec2 stick) {
  const Vec2 ahead(stick.x, std::clamp(stick.y, 0.f, 1.f));
  const float lengthSq = glm::dot(ahead, ahead);
  if (!(lengthSq >= kStill)) return Vec2(0.f);  // also a NaN from a broken stick
  return ahead / std::sqrt(lengthSq);
}

void RedGreenLightPlayer::onFrame() {
  if (isDead || won) return;
  const Vec2 d = joystick && joystick->isBaseShown() ? runDirection(joystick->direction()) : Vec2(0.f);
  if (d == Vec2(0.f)) {
    stand();
    return;
  }
  run(d * speed);
  const RedGreenLightHitman* doll = manager ? manager->hitman.get() : nullptr;
  if (doll && doll->isActive && doll->isAiming) Death();
}

}  // namespace duel
