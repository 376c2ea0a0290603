#include "games/arena/insectcatch/InsectCatchTongueTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"
#include "games/arena/insectcatch/InsectCatchBeeSpawner.h"
#include "games/arena/insectcatch/InsectCatchManager.h"

namespace duel {

// Only play eats: once the match is won a tongue still on its way out
// passes through, so no point (and no second win) comes after the winner.
void InsectCatchTongueTrigger::onSensorBegin(Collider& other) {
  auto* bee = other.entity().getInParents<InsectCatchBeeMovement>();
  if (!bee || bee->isEaten() || !_insectCatchManager || !_insectCatchManager->isBattleTime) return;
  bee->DestroyBee();

  // Into the mouth, shrinking, wherever the mouth is while it flies: the
  // frog may already be turning again.
  Entity& e = bee->entity();
  const Vec3 start = e.transform().position();
  Ref<Entity> mouth = frag;
  tween::resize(e, 0.f, InsectCatchBeeMovement::kEatenSeconds);
  tween::drive<float>(
      e, [] { return 0.f; },
      [&e, start, mouth](float k) {
        const Vec3 to = mouth ? mouth->transform().position() : start;
        e.transform().setPosition(glm::mix(start, Vec3(Vec2(to), start.z), k));
      },
      1.f, InsectCatchBeeMovement::kEatenSeconds);

  if (_insectCatchBeeSpawner) _insectCatchBeeSpawner->SpawnNewBeeScreen();
  if (frogType == FrogType::Blue) _insectCatchManager->AddBluePoint();
  else _insectCatchManager->AddRedPoint();
}

}  // namespace duel
