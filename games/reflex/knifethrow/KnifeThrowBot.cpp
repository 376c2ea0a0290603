/*
 * Plays the blue side by timer: each decision either schedules a throw at a random moment or
 * checks the rim and throws only if no knife is there. Both paths end in LaunchKnife, as does the
 * forced throw. Two clocks run side by side: time towards the next decision, and launchTime since
 * the last throw.
 */
#include "games/reflex/knifethrow/KnifeThrowBot.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/reflex/knifethrow/KnifeObject.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"

namespace duel {

namespace {

// Easy decides slowly and mostly throws blind; Medium decides twice as often
// and aims more than half the time; Hard looks several times a second and
// always aims.
constexpr KnifeThrowBot::Tuning kEasy{1.f, 1.5f, 80};
constexpr KnifeThrowBot::Tuning kMedium{0.5f, 1.f, 40};
constexpr KnifeThrowBot::Tuning kHard{0.1f, 0.3f, 0};

}  // namespace

const KnifeThrowBot::Tuning *KnifeThrowBot::TuningFor(Difficulty d) {
  switch (d) {
    case Difficulty::Easy:
      return &kEasy;
    case Difficulty::Medium:
      return &kMedium;
    case Difficulty::Hard:
      return &kHard;
  }
  // The difficulty is cast from a plain int, so such a value can arrive; onFrame then skips Decide
  // and leaves only the forced throw.
  return nullptr;
}

bool KnifeThrowBot::PercentChance(int percent) const { return Rand::range(1, 101) <= std::clamp(percent, 1, 100); }

void KnifeThrowBot::onFrame() {
  if (!isActive || !manager || manager->isCompleted) return;
  const float dt = gameClock().frameTime;
  time += dt;
  launchTime += dt;
  if (time < targetTime) return;
  time = 0.f;
  if (const Tuning *t = TuningFor(difficulty)) {
    targetTime = Rand::range(t->nextMin, t->nextMax);
    Decide(*t);
  }
  // Reached only when a decision is due: at launchTime 4.9 the forced throw waits for the next
  // one, up to 1.5 s later on Easy.
  if (launchTime >= kForcedThrowSeconds) LaunchKnife();
}

void KnifeThrowBot::Decide(const Tuning &t) {
  // PercentChance would lift 0 to 1 and let Hard throw blind once in a hundred, hence the test for
  // 0.
  if (t.blindPercent > 0 && Rand::range(1, 101) <= t.blindPercent)
    RandomShoot(kBlindWaitMin, kBlindWaitMax);
  else
    AdvancedDetect();
}

void KnifeThrowBot::RandomShoot(float min, float max) {
  callLater("LaunchKnife", Rand::range(min, max), [this] { LaunchKnife(); });
}

void KnifeThrowBot::AdvancedDetect() {
  if (!targetPoint1 || !targetPoint2) return;
  const Vec2 a = targetPoint1->transform().position2(), b = targetPoint2->transform().position2();
  // The points may be any two opposite corners: (-0.5, 1.05) and (0.5, 2.15) give a box centred on
  // (0, 1.6), 1 wide and 1.1 high.
  const Vec2 low = glm::min(a, b), high = glm::max(a, b);
  for (Collider *c : scene().system<PhysicsWorld>().overlapBox((low + high) * 0.5f, high - low))
    if (c->entity().get<KnifeObject>()) return;  // a knife on the way: wait for a clear rim
  LaunchKnife();
}

void KnifeThrowBot::Throw(KnifeObject &k) { k.Launch(this); }

}  // namespace duel
