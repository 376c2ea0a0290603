// Snake eat from keys and pads: the main action lunges the side's snake, as
// a tap on its own half of the field does.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// On each side's half, clear of the snakes, the scores and the back button.
constexpr Vec2 kRedTap{1.f, -1.f};
constexpr Vec2 kBlueTap{-1.f, 1.f};

const bool registered = GameKeys::add("SnakeEat", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "lunge"), SideKeys::tapAt(kBlueTap, "lunge")};
});
}  // namespace

}  // namespace duel
