// Beach ball from keys and pads: each side's main action taps its own half,
// which throws when the thrower faces the pool.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// In each half of the water, away from the throwers and the middle rope.
constexpr Vec2 kRedTap{0.f, -2.f};
constexpr Vec2 kBlueTap{0.f, 2.f};

const bool registered = GameKeys::add("BeachBall", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "throw"), SideKeys::tapAt(kBlueTap, "throw")};
});
}  // namespace

}  // namespace duel
