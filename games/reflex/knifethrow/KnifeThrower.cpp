/*
 * Deals and throws knives for one side. SetKnife spawns a ready knife under knifePoint, and
 * LaunchKnife moves it from knife to flying and passes it to the subclass's Throw. From then on
 * waitingForLaunch blocks further throws until the delayed RelaunchReady clears it.
 */
#include "games/reflex/knifethrow/KnifeThrower.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/reflex/knifethrow/KnifeObject.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"

namespace duel {

void KnifeThrower::SetKnife() {
  if (knife || !manager || !knifePoint) return;  // one ready knife at a time
  const Recipe &recipe = IsBlue() ? manager->knife2 : manager->knife1;
  Entity *e =
      scene().spawn(recipe, knifePoint->transform().position(), knifePoint.get(), IsBlue() ? "BlueKnife" : "RedKnife");
  knife = Ref<KnifeObject>(e->get<KnifeObject>());
}

void KnifeThrower::LaunchKnife() {
  if (waitingForLaunch || !knife) return;
  // A decided match throws nothing more (a blind throw may still be pending).
  if (manager && manager->isCompleted) return;
  waitingForLaunch = true;
  Ref<KnifeObject> thrown = knife;
  // Emptying the slot lets SetKnife deal again, since it returns early while a knife is held.
  knife = Ref<KnifeObject>();
  flying = thrown;
  Throw(*thrown);
  OnThrown();
  callLater("RelaunchReady", RelaunchDelay(), [this] { RelaunchReady(); });
}

void KnifeThrower::PlayHitParticle() {
  for (const Ref<ParticleSystem> &p : hitpart) {
    if (!p) continue;
    p->entity().setActive(true);
    p->play();
  }
}

void KnifeThrower::PlayMissParticle() {
  if (!missPart) return;
  missPart->entity().setActive(true);
  missPart->play();
}

}  // namespace duel
