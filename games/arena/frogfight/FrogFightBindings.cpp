// Frog fight from keys and pads: each side's main action taps its own half,
// which jumps its frog.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Deep in each half, between the start leaf and the middle; any point of a half jumps its frog.
constexpr Vec2 kRedTap{0.f, -2.7f};
constexpr Vec2 kBlueTap{0.f, 2.7f};

const bool registered = GameKeys::add("FrogFight", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "jump"), SideKeys::tapAt(kBlueTap, "jump")};
});
}  // namespace

}  // namespace duel
