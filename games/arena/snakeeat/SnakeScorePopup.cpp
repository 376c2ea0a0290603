/*
 * Drifts, shrinks and fades a pop-up by its age, and finds it a free spot along its row. onEnabled
 * resets the state, the first onFrame fixes the start point, and later frames work out position,
 * size and alpha from that start, not from the frame before. MakeRoom belongs between placing the
 * pop-up and its first frame, because from then on onFrame overwrites whatever position it sets.
 */
#include "games/arena/snakeeat/SnakeScorePopup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/pool/PoolObjectType.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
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
  // The floor of 0.01 keeps a life of zero from dividing by zero.
  const float t = std::clamp(age_ / std::max(life, 0.01f), 0.f, 1.f);
  transform().setPosition(from_ + Vec3(drift * applyEase(Ease::QuadOut, t), 0.f));
  // A quick swell as it appears, then a steady fade over the second half.
  transform().setLocalScale(Vec3(1.f + (kSwell - 1.f) * std::max(0.f, 1.f - t * 5.f)));
  // Alpha holds at 1 until t is 0.5, then falls: t = 0.75 gives 0.5.
  if (sprite) sprite->setAlpha(std::clamp(2.f - 2.f * t, 0.f, 1.f));
}

Vec2 SnakeScorePopup::HalfSize() const {
  return sprite ? sprite->drawnSize() * 0.5f * kSwell : Vec2(0.f);
}

WorldRect SnakeScorePopup::PathFrom(Vec2 from) const {
  // Once under way, the end is measured from the start point; adding the full drift to the current
  // position would put it too far out.
  const Vec2 end = (placed_ ? Vec2(from_) : from) + drift;
  const Vec2 half = HalfSize();
  return {glm::min(from, end) - half, glm::max(from, end) + half};
}

WorldRect SnakeScorePopup::PathAhead() const { return PathFrom(transform().position2()); }

void SnakeScorePopup::MakeRoom(float halfWidth) {
  if (!sprite) sprite = Ref<SpriteRenderer>(entity().get<SpriteRenderer>());
  std::vector<SnakeScorePopup*> others;
  for (SnakeScorePopup* p : scene().findComponents<SnakeScorePopup>())
    if (p != this && p->entity().activeInHierarchy()) others.push_back(p);
  const auto inTheWay = [&](const WorldRect& path, SnakeScorePopup* other) {
    return path.overlaps(other->PathAhead());
  };

  const Vec2 wanted = transform().position2();
  const float limit = std::max(0.f, halfWidth - HalfSize().x);
  const float step = 2.f * HalfSize().x + kGap;
  // The spots along the row, nearest the wanted one first.
  std::vector<float> spots;
  // Enough steps to cross the whole row from either edge: a limit of 2 and a step of 0.5 give 8 +
  // 1 = 9.
  const int reach = step > 0.f ? static_cast<int>(std::ceil(2.f * limit / step)) + 1 : 0;
  for (int k = 0; k <= reach; ++k)
    for (float side : {1.f, -1.f}) {
      // Spots beyond the edge fold onto it, so the list may hold repeats, which cost only another
      // check.
      spots.push_back(std::clamp(wanted.x + side * static_cast<float>(k) * step, -limit, limit));
      if (k == 0) break;
    }
  for (float x : spots) {
    const WorldRect path = PathFrom({x, wanted.y});
    if (std::none_of(others.begin(), others.end(), [&](SnakeScorePopup* o) { return inTheWay(path, o); })) {
      transform().setPosition({x, wanted.y, transform().position().z});
      return;
    }
  }
  // The first spot is the wanted one, pulled inside the limit.
  const float x = spots.front();
  transform().setPosition({x, wanted.y, transform().position().z});
  const WorldRect path = PathFrom({x, wanted.y});
  for (SnakeScorePopup* o : others)
    if (inTheWay(path, o)) {
      if (auto* pooled = o->entity().get<PoolObjectType>(); pooled && pooled->poolController)
        pooled->Despawn();
      else
        o->entity().setActive(false);
    }
}

}  // namespace duel
