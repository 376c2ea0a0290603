// Insect catch from keys and pads: each side's main action taps its own
// half, which flicks its frog's tongue.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// In each half between the frog and the middle line, clear of the scores.
constexpr Vec2 kRedTap{0.f, -2.f};
constexpr Vec2 kBlueTap{0.f, 2.f};

const bool registered = GameKeys::add("InsectCatch", [] {
  return GameKeys{SideKeys::tapAt(kRedTap, "flick"), SideKeys::tapAt(kBlueTap, "flick")};
});
}  // namespace

}  // namespace duel
