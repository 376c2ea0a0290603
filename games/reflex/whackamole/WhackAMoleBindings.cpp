// Whack-a-mole from keys and pads: each side moves its highlight from hole
// to hole over the shared field and whacks the hole under it.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/reflex/whackamole/Mole.h"
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
constexpr float kRingSize = 1.3f;  // about a hole

// Each hole's middle, which a risen mole's collider covers.
std::vector<Vec2> holes(Scene& s) {
  std::vector<Vec2> out;
  for (const Mole* m : s.findComponents<Mole>())
    if (const Transform* burrow = m->transform().parent()) out.push_back(burrow->position2());
  return out;
}

SideKeys side(Vec2 start) {
  SideKeys k = SideKeys::stepBetween(holes, kRingSize, "choose a hole", "whack");
  k.at = [start](Scene&) { return start; };
  return k;
}

// Each highlight starts on the hole nearest its own player.
const bool registered = GameKeys::add("WhackAMole", [] { return GameKeys{side({0.f, -5.f}), side({0.f, 5.f})}; });
}  // namespace

}  // namespace duel
