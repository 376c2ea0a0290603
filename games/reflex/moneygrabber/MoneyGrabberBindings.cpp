// Money grabber from keys and pads: the main action grabs the piece nearest
// the side's own tray that can still be taken, and while it is held the aim
// drags it (the direction keys move the hand, the stick places it); letting
// go drops the piece where it is.
#include <glm/geometric.hpp>
#include <optional>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Far enough to haul a piece from the far row of the table into the tray on
// any screen; keys cross the table in a second and a half, about as quick
// as a relaxed finger.
constexpr float kReach = 8.f;
constexpr float kDragSpeed = 6.f;

// The piece a side's hand goes for: the nearest to its tray that can be
// taken, or the middle of the table when there is none.
Vec2 nearestPiece(Scene& s, bool red) {
  const MoneyGrabberManager* m = s.findComponent<MoneyGrabberManager>();
  if (!m || !m->spawner) return Vec2(0.f);
  const Ref<Entity>& tray = red ? m->redTarget : m->blueTarget;
  const Vec2 home = tray ? tray->transform().position2() : Vec2(0.f, red ? -4.f : 4.f);
  std::optional<Vec2> best;
  for (const Ref<Money>& piece : m->spawner->moneySpawns) {
    if (!piece || !piece->CanBeGrabbed()) continue;
    const Vec2 at = piece->transform().position2();
    if (!best || glm::distance(at, home) < glm::distance(*best, home)) best = at;
  }
  return best.value_or(Vec2(0.f));
}

SideKeys side(bool red) {
  SideKeys k;
  k.aim = SideKeys::Aim::Drag;
  k.at = [red](Scene& s) { return nearestPiece(s, red); };
  k.reach = kReach;
  k.speed = kDragSpeed;
  k.move = "drag";
  k.main = "hold to grab";
  return k;
}

const bool registered = GameKeys::add("MoneyGrabber", [] { return GameKeys{side(true), side(false)}; });
}  // namespace

}  // namespace duel
