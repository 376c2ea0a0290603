#include "games/sports/flappyjump/FlappyJumpBot.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "games/sports/flappyjump/FlappyJumpManager.h"
#include "games/sports/flappyjump/FlappyJumpRingDetector.h"
#include "games/sports/flappyjump/FlappyJumpRingSpawner.h"

namespace duel {

namespace {
constexpr const char* kDecideJump = "DecideJump";
}

// A delayed call outlives a disabled component, so the repeating decision is
// started and ended with the bot's own enabled state: in Player vs Player,
// where the bot is switched off, blue's ball never jumps by itself.
void FlappyJumpBot::onEnabled() {
  cancelCall(kDecideJump);
  callRepeating(kDecideJump, decisionDelay, decisionDelay, [this] { DecideJump(); });
}

void FlappyJumpBot::onDisabled() { cancelCall(kDecideJump); }

void FlappyJumpBot::SetHoops(std::shared_ptr<const FlappyJumpHoops> hoopList) { hoops = std::move(hoopList); }

FlappyJumpRing* FlappyJumpBot::FindNearestHoop() {
  nearest = {};
  if (!hoops || hoops->empty()) return nullptr;
  const float x = transform().position().x;
  for (const Ref<FlappyJumpRing>& hoop : *hoops) {
    if (!hoop) continue;  // destroyed this frame: as good as gone
    const float d = std::abs(x - hoop->transform().position().x);
    if (!nearest || d < minDistance) {
      nearest = hoop;
      minDistance = d;
    }
  }
  return nearest.get();
}

void FlappyJumpBot::DecideJump() {
  nearestHoop = Ref<FlappyJumpRing>(FindNearestHoop());
  if (!nearestHoop) return;
  const Vec3 me = transform().position();
  const Vec3 hoop = nearestHoop->transform().position();
  distance = std::abs(me.x - hoop.x);
  const float now = static_cast<float>(gameClock().sceneTime);
  const bool climb = me.y < hoop.y && distance < kClimbDistance;
  if (!climb && now + static_cast<float>(Clock::kTimeEpsilon) < nextRandomJumpTime) return;
  Jump();
  nextRandomJumpTime = now + randomJumpInterval;
}

// The same leap as a player's tap; the spin is left unclamped.
void FlappyJumpBot::Jump() {
  if (!rb) return;
  rb->setVelocity({0.f, jumpForce});
  rb->addTorque(torqueForce);
  if (_flappyJumpManager) _flappyJumpManager->PlayJumpSound(false);
}

void FlappyJumpBot::onSensorBegin(Collider& other) {
  auto* detector = other.entity().get<FlappyJumpRingDetector>();
  if (detector && transform().position().y > other.transform().position().y) enteredFromTop = true;
}

// The ball's controller, which shares this ball, switches the hoop off and
// scores it; the bot only stops counting on the hoop.
void FlappyJumpBot::onSensorEnd(Collider& other) {
  auto* detector = other.entity().get<FlappyJumpRingDetector>();
  if (!detector || !enteredFromTop || transform().position().y >= other.transform().position().y) return;
  enteredFromTop = false;
  if (!_flappyJumpRingSpawner) return;
  Entity* hoop = other.entity().parent();
  if (auto* ring = hoop ? hoop->get<FlappyJumpRing>() : nullptr) _flappyJumpRingSpawner->RemoveHopeFromList(ring);
}

}  // namespace duel
