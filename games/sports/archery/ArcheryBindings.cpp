// Archery from keys and pads: the main action puts the side's finger just
// behind its bow, the aim drags it sideways to turn the bow, and letting go
// shoots, as a finger lifted from the glass does.
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Behind each bow, so the string shows a draw while the key is held.
constexpr Vec2 kRedHold{0.f, -4.1f};
constexpr Vec2 kBlueHold{0.f, 4.1f};
// Far enough sideways for the bow's widest turn on any screen; about a
// second and a half from the middle to either side.
constexpr float kReach = 4.f;
constexpr float kAimSpeed = 2.6f;

SideKeys side(Vec2 hold) {
  SideKeys k;
  k.aim = SideKeys::Aim::Drag;
  k.at = [hold](Scene&) { return hold; };
  k.reach = kReach;
  k.speed = kAimSpeed;
  k.move = "aim";
  k.main = "hold to draw, let go to shoot";
  return k;
}

const bool registered = GameKeys::add("Archery", [] { return GameKeys{side(kRedHold), side(kBlueHold)}; });
}  // namespace

}  // namespace duel
