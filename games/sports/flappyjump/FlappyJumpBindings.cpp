// Flappy jump from keys and pads: each side's main action taps its own half
// of the screen, one leap a press.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Well inside each half, clear of the score texts and the back button.
constexpr Vec2 kRedTap{0.f, -3.f};
constexpr Vec2 kBlueTap{0.f, 3.f};

const bool registered = GameKeys::add("FlappyJump", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "jump"), SideKeys::tapAt(kBlueTap, "jump")};
});
}  // namespace

}  // namespace duel
