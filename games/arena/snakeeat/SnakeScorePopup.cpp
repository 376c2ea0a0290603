#include "games/arena/snakeeat/SnakeScorePopup.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/tween/Ease.h"

namespace duel {

void SnakeScorePopup::onEnabled() {
  age_ = 0.f;
  placed_ = false;
  if (!sprite) sprite = Ref<SpriteRenderer>(entity().get<SpriteRenderer>());
  if (sprite) sprite->setAlpha(1.f);
  transform().setLocalScale(Vec3(1.f));
}

void SnakeScorePopup::onFrame() {
  if (!placed_) {
    from_ = transform().position();
    placed_ = true;
  }
  age_ += gameClock().frameTime;
  const float t = std::clamp(age_ / std::max(life, 0.01f), 0.f, 1.f);
  transform().setPosition(from_ + Vec3(drift * applyEase(Ease::QuadOut, t), 0.f));
  // A quick swell as it appears, then a steady fade over the second half.
  transform().setLocalScale(Vec3(1.f + 0.25f * std::max(0.f, 1.f - t * 5.f)));
  if (sprite) sprite->setAlpha(std::clamp(2.f - 2.f * t, 0.f, 1.f));
}

}  // namespace duel
