// Jump chicken from keys and pads: the main action taps the side's own half
// of the screen, which makes its chicken jump.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// In each side's view, clear of the scores and the back button.
constexpr Vec2 kRedTap{0.f, -2.f};
constexpr Vec2 kBlueTap{0.f, 2.5f};

const bool registered = GameKeys::add("JumpChicken", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "jump"), SideKeys::tapAt(kBlueTap, "jump")};
});
}  // namespace

}  // namespace duel
