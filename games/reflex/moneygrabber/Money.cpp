/*
 * Stretches a note held by two arms, tears it when they pull too far, and takes pieces out of
 * play. Both TearNote and Disable set their flag first, then call ReleaseAll to free the arms and
 * stop the body. A torn note is destroyed after a delay, while a scored one is only disabled here.
 */
#include "games/reflex/moneygrabber/Money.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/moneygrabber/MoneyGrabber.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"

namespace duel {

void Money::onFirstFrame() { scale = transform().localScale(); }

void Money::onFrame() {
  if (!isCash || torn_ || grabs.size() != kMostGrabs) return;
  const MoneyGrabber* a = grabs[0].get();
  const MoneyGrabber* b = grabs[1].get();
  if (!a || !b) return;
  const float d = glm::distance(Vec2(a->currentPos), Vec2(b->currentPos));
  if (d < minDistance) return;
  const float span = tearDistance - minDistance;
  // With the default limits of 6 and 10, arms 8 apart give t = 0.5, so a note with a height scale
  // of 1 is drawn at 2.25. The span check avoids a division by zero when both limits are equal.
  const float t = span > 0.f ? std::clamp((d - minDistance) / span, 0.f, 1.f) : 0.f;
  Vec3 stretched = transform().localScale();
  stretched.y = scale.y + (kTornStretch - scale.y) * t;
  transform().setLocalScale(stretched);
  if (d >= tearDistance) {
    isCash = false;
    TearNote();
  }
}

bool Money::CanBeGrabbed() const {
  return !torn_ && !scored_ && entity().activeInHierarchy() && grabs.size() < kMostGrabs;
}

// Neither the limit of two arms nor a repeated arm is checked here, so ask CanBeGrabbed first.
void Money::AddGrab(MoneyGrabber* grabber) {
  if (grabber) grabs.emplace_back(grabber);
}

void Money::RemoveGrab(MoneyGrabber* grabber) {
  std::erase_if(grabs, [grabber](const Ref<MoneyGrabber>& g) { return !g || g.get() == grabber; });
}

void Money::ReleaseAll() {
  for (const Ref<MoneyGrabber>& g : grabs) {
    if (!g) continue;
    g->ResetGrab();
    // Switching the arm off is what lets firstFree hand it out again.
    g->entity().setActive(false);
  }
  grabs.clear();
  if (collider) collider->setEnabled(false);
  if (body) body->setType(BodyType::Static);
}

void Money::TearNote() {
  if (torn_ || scored_) return;
  torn_ = true;
  if (look) look->setEnabled(false);
  transform().setLocalScale(scale);
  ReleaseAll();
  const Vec3 up(0.f, kHalvesTravel, 0.f);
  for (const auto& [half, away] : {std::pair{note1, up}, std::pair{note2, -up}}) {
    if (!half) continue;
    half->setActive(true);
    tween::travel(*half, half->transform().position() + away, kHalvesSeconds);
    if (auto* sprite = half->get<SpriteRenderer>()) tween::fade(*sprite, 0.f, kHalvesSeconds);
  }
  if (MoneyGrabberManager* m = MoneyGrabberManager::inst.get()) m->PlayTearSound();
  // The delay equals the halves' flight and fade, so the piece stays in the spawner's list until
  // they finish.
  callLater("DestroyMoney", kHalvesSeconds, [this] { DestroyMoney(); });
}

void Money::DestroyMoney() {
  if (MoneyGrabberManager* m = MoneyGrabberManager::inst.get())
    if (m->spawner) m->spawner->Remove(this);
  entity().setActive(false);
  entity().destroy();
}

void Money::Disable() {
  if (scored_) return;
  scored_ = true;
  ReleaseAll();
  setEnabled(false);
}

}  // namespace duel
