// Sumo from keys and pads: each side's main action taps its own half, as
// fast as the player can hammer it.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Well inside each half, clear of the wrestlers' tap buttons and the ring lines.
constexpr Vec2 kRedTap{0.f, -3.4f};
constexpr Vec2 kBlueTap{0.f, 3.4f};

SideKeys tapAt(Vec2 at) {
  SideKeys k;
  k.at = [at](Scene&) { return at; };
  k.main = "push (tap fast)";
  return k;
}

const bool registered = GameKeys::add("Sumo", [] { return GameKeys{tapAt(kRedTap), tapAt(kBlueTap)}; });
}  // namespace

}  // namespace duel
