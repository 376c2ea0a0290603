/*
 * Tints special squares at the start and glides the tokens on a square into the layout for their
 * number. The token list is read afresh from the parent's children on every call, so a token must
 * be moved under its new parent before ChangeChildPositions runs.
 */
#include "games/board/ludo/LudoWayPoint.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/board/ludo/LudoToken.h"

namespace duel::ludo {

namespace {
constexpr Color kSafeColour{0.f, 1.f, 0.f, 1.f};
constexpr Color kGoalColour{0.f, 0.f, 0.f, 1.f};
}  // namespace

void LudoWayPoint::onFirstFrame() {
  if (!renderer) return;
  if (isSafePlace) renderer->setTint(kSafeColour);
  // Set second, so a square with both flags ends black.
  if (isWinPlace) renderer->setTint(kGoalColour);
}

std::vector<LudoToken*> LudoWayPoint::tokens() const {
  std::vector<LudoToken*> out;
  if (!tokenParent) return out;
  for (Transform* child : tokenParent->transform().children())
    if (auto* t = child->entity().get<LudoToken>())
      if (!child->entity().isDestroying()) out.push_back(t);
  return out;
}

void LudoWayPoint::ChangeChildPositions() {
  if (!piecesParent) return;
  std::vector<LudoToken*> here = tokens();
  const Transform& layouts = piecesParent->transform();
  // Tokens beyond the largest layout are left as they are: with 5 tokens and 4 layouts, the first
  // 4 move.
  const int k = std::min(static_cast<int>(here.size()), layouts.childCount());
  if (k == 0) return;
  const Transform& layout = *layouts.child(k - 1);
  for (int i = 0; i < k; ++i) {
    Entity& token = here[static_cast<std::size_t>(i)]->entity();
    const Transform& slot = *layout.child(i);
    scene().system<TweenSystem>().stopTweensOf(token);
    tween::travel(token, slot.localPosition(), kArrangeSeconds, Space::Local);
    tween::resize(token, slot.localScale(), kArrangeSeconds);
  }
}

}  // namespace duel::ludo
