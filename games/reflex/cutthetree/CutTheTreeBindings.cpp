// Cut the tree from keys and pads: a highlight on the side's left or right
// of its trunk (the direction keys switch it), the main action chops there.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// In each half, beside the trunk over the lumberjack's head, clear of the
// scores and the back button.
constexpr float kSideX = 1.1f;
constexpr float kTapY = 2.9f;
constexpr float kRingSize = 1.f;

SideKeys side(float y, float startX) {
  SideKeys k = SideKeys::stepBetween([y](Scene&) { return std::vector<Vec2>{{-kSideX, y}, {kSideX, y}}; }, kRingSize,
                                     "choose a side", "chop");
  k.at = [y, startX](Scene&) { return Vec2(startX, y); };
  return k;
}

// Each highlight starts where its lumberjack stands: red on the left, blue on the right.
const bool registered =
    GameKeys::add("CutTheTree", [] { return GameKeys{side(-kTapY, -kSideX), side(kTapY, kSideX)}; });
}  // namespace

}  // namespace duel
