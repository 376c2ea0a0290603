#include "games/arena/explode/ExplodeBot.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodeStar.h"

namespace duel {

const ExplodeBot::Skill* ExplodeBot::SkillOf(Difficulty d) {
  // Easy and Medium take three chances in five and Easy is slower to react;
  // Hard fires at every star it sees, quickly.
  static constexpr Skill kSkills[] = {
      {41, 0.3f},  // Easy: 60 %, within 0.3 s
      {41, 0.2f},  // Medium: 60 %, within 0.2 s
      {1, 0.2f},   // Hard: always, within 0.2 s
  };
  const int i = static_cast<int>(d);
  if (i < 0 || i > 2) return nullptr;
  return &kSkills[i];
}

void ExplodeBot::onFrame() {
  if (!isActive || !manager || manager->isCompleted) {
    if (wheel) wheel->setAngularVelocity(0.f);  // the wheel rests until the bot plays, and after the match
    return;
  }
  RotateWheel();
  AdvancedDetect();
}

void ExplodeBot::AdvancedDetect() {
  // With no rocket on the wheel there is nothing to aim: a reaction kept from
  // now would fire the next rocket wherever it happened to point.
  if (!readyToFire || !spawnPoint || !rayPoint) return;
  auto* world = scene().findSystem<PhysicsWorld>();
  if (!world) return;
  const Vec2 from = spawnPoint->transform().position2();
  const Vec2 through = rayPoint->transform().position2();
  if (glm::distance(from, through) < 1e-4f) return;
  const Vec2 dir = glm::normalize(through - from);
  // The default filter skips the screen borders' layer, so the line reaches past them.
  bool starOnLine = false;
  for (const RaycastHit& hit : world->raycastAll(through, dir, kAimLength))
    if (hit.collider && hit.collider->entity().get<ExplodeStar>()) starOnLine = true;
  if (!starOnLine) return;

  const Skill* skill = SkillOf(difficulty);
  if (!skill || Rand::range(1, 101) < skill->fireFrom) return;
  Ref<ExplodeBot> self(this);
  callLater("FireRocket", Rand::range(0.f, skill->maxDelay), [self] {
    if (!self || !self->readyToFire) return;
    self->FireRocket();
    self->cancelCall("FireRocket");  // the other reactions to the same star are spent
  });
}

bool ExplodeBot::PercentChance(int percent) const {
  const int p = percent < 2 ? 1 : std::min(percent, 100);
  return Rand::range(1, 101) <= p;
}

}  // namespace duel
