#include "games/board/ludo/LudoToken.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPlayer.h"

namespace duel::ludo {

void LudoToken::onFirstFrame() {
  startPos = transform().localPosition();
  if (Transform* p = transform().parent()) startParent = &p->entity();
  if (auto* look = entity().get<SpriteRenderer>()) order_ = look->orderInLayer;
}

void LudoToken::Lift(bool on) {
  // Above every resting token, and below the trays and the die.
  constexpr int kLift = 1;
  if (auto* look = entity().get<SpriteRenderer>()) look->orderInLayer = order_ + (on ? kLift : 0);
}

void LudoToken::Offer(bool on) {
  if (availableToUnlockObj) availableToUnlockObj->setActive(on);
  if (auto* c = entity().get<Collider>()) c->setEnabled(on);
}

bool LudoToken::isOffered() const {
  auto* c = entity().get<Collider>();
  return c && c->enabled();
}

void LudoToken::onPressed(const Touch&) {
  // A finger that lands on two offered tokens at once chooses one.
  if (!isOffered()) return;
  MoveToken();
}

void LudoToken::MoveToken() {
  if (!player) return;
  player->MoveToken(*this);
}

void LudoToken::FinishHop() { hop_.stop(true); }

void LudoToken::HopToSquare(std::function<void()> landed) {
  scene().system<TweenSystem>().stopTweensOf(entity());
  Ref<LudoToken> self(this);
  hop_ = tween::hop(entity(), Vec3(0.f), hopHeight, 1, kHopSeconds, Space::Local).ease(Ease::Linear).whenDone(
      [self, landed = std::move(landed)] {
        if (self && landed) landed();
      });
}

void LudoToken::OnDeath() {
  isLocked = true;
  // Back to the start of the path: a token captured near its goal walks the
  // whole way again when it comes out.
  stepNum = -1;
  Offer(false);
  hop_.stop();
  LudoManager* level = player ? player->level.get() : nullptr;
  if (level && level->killEffect) {
    level->killEffect->transform().setPosition(transform().position());
    level->killEffect->play();
  }
  scene().system<TweenSystem>().stopTweensOf(entity());
  if (startParent) transform().setParent(&startParent->transform());
  transform().setLocalScale(Vec3(1.f));
  tween::travel(entity(), startPos, kHomeSeconds, Space::Local).ease(Ease::Linear);
}

}  // namespace duel::ludo
