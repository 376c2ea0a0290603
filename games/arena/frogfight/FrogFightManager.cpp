#include "games/arena/frogfight/FrogFightManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "shell/GameManager.h"

namespace duel {

void FrogFightManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  UpdatePointsTableFunc();
}

void FrogFightManager::AddRedPoint(std::int32_t p) { addPoints(true, p); }
void FrogFightManager::AddBluePoint(std::int32_t p) { addPoints(false, p); }

// A bee's points all at once, so one bee can carry a side past 10. Once a
// side has won, bees still vanish into the frogs but score nothing: the
// final score stays the one the win panel shows.
void FrogFightManager::addPoints(bool red, std::int32_t p) {
  if (winSequenceStarted()) return;
  (red ? RedPoints : BluePoints) += p;
  UpdatePointsTableFunc();
  if ((red ? RedPoints : BluePoints) > kWinAbove) red ? StartRedWin() : StartBlueWin();
}

void FrogFightManager::PlayFrogJumpSound() { playIfPresent(FrogJumpSound); }
void FrogFightManager::PlayFrogWaterSound() { playIfPresent(FrogWaterSound); }

void FrogFightManager::showBeeEaten(FrogType eater, std::int32_t points, Vec2 where) {
  playIfPresent(BeeEatenSound);
  const bool red = eater == FrogType::RedFrog;
  SpriteRenderer* pop = (red ? RedPointPop : BluePointPop).get();
  const auto& sprites = red ? RedPopSprites : BluePopSprites;
  if (!pop || points < 1) return;
  pop->setSprite(sprites[static_cast<std::size_t>(std::min<std::int32_t>(points, sprites.size()) - 1)]);
  Entity& e = pop->entity();
  TweenSystem& tweens = scene().system<TweenSystem>();
  tweens.stopTweensOf(e);
  tweens.stopTweensOf(*pop);
  e.setActive(true);
  e.transform().setPosition(Vec3(where, 0.f));
  pop->setTint(pop->tint().withAlpha(1.f));
  // Each side's number rises towards its own edge, upright for its player.
  const float rise = red ? -kPopRise : kPopRise;
  tween::travel(e, Vec3(where.x, where.y + rise, 0.f), kPopSeconds).ease(Ease::QuadOut);
  tween::fade(*pop, 0.f, kPopSeconds).ease(Ease::QuadIn).whenDone([ref = Ref<Entity>(&e)] {
    if (ref) ref->setActive(false);
  });
}

}  // namespace duel
