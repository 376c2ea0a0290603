#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class KnifeThrowManager;
class KnifeObject;

// What the human thrower and the bot share: the ready knife held at
// knifePoint, at most one knife in flight, and the effects of its result.
// A knife is dealt by SetKnife and thrown by LaunchKnife; the next one comes
// only with the manager's result for the last.
class KnifeThrower : public Component {
 public:
  Ref<KnifeThrowManager> manager;
  Ref<Entity> knifePoint;  // the ready knife is held here, as its child
  Ref<KnifeObject> knife;  // the ready knife, or none
  bool waitingForLaunch = false;
  std::vector<Ref<ParticleSystem>> hitpart;  // played when a knife sticks
  Ref<ParticleSystem> missPart;              // played when a knife bounces off another
  Ref<KnifeObject> flying;                   // the thrown knife still waiting for its result

  void SetKnife();
  void LaunchKnife();
  void RelaunchReady() { waitingForLaunch = false; }
  void PlayHitParticle();
  void PlayMissParticle();

  // Which side's knives and counts this thrower uses.
  virtual bool IsBlue() const = 0;
  // The knife thrown by this side has its result.
  void KnifeLanded() { flying = Ref<KnifeObject>(); }

 protected:
  // Seconds after a throw before the next tap counts.
  virtual float RelaunchDelay() const = 0;
  // The throw itself, on the knife: it knows its thrower by class.
  virtual void Throw(KnifeObject &k) = 0;
  virtual void OnThrown() {}
};

}  // namespace duel
