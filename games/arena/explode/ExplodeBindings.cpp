// Explode from keys and pads: the main action fires the side's rocket, as a
// tap on its own half of the field does.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// On each side's half, clear of the wheels, the scores and the back button.
constexpr Vec2 kRedTap{1.2f, -1.f};
constexpr Vec2 kBlueTap{-1.2f, 1.f};

const bool registered = GameKeys::add("Explode", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "fire"), SideKeys::tapAt(kBlueTap, "fire")};
});
}  // namespace

}  // namespace duel
