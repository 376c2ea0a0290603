// Billiard from keys and pads: on its own shot a side holds the main action
// to put its finger on the cue ball, pulls back with the aim (the direction
// keys move the finger, the stick places it) and lets go to shoot; the second
// action puts the cue down without a shot.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/sports/billiard/BilliardCue.h"
#include "games/sports/billiard/BilliardManager.h"
#include "games/sports/billiard/BilliardTurnManager.h"
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// As far as the strongest shot pulls (the cue's full pull); the keys take
// about two seconds to get there.
constexpr float kReach = 2.4f;
constexpr float kPullSpeed = 1.2f;

SideKeys side(BilliardTurn turn) {
  SideKeys k;
  k.aim = SideKeys::Aim::Drag;
  k.at = [](Scene& s) {
    const BilliardCue* cue = s.findComponent<BilliardCue>();
    return cue && cue->cueBall ? cue->cueBall->transform().position2() : Vec2(0.f);
  };
  k.reach = kReach;
  k.speed = kPullSpeed;
  k.active = [turn](Scene& s) {
    const BilliardManager* m = s.findComponent<BilliardManager>();
    const BilliardTurnManager* t = s.findComponent<BilliardTurnManager>();
    return m && t && m->isBattleTime && t->canShoot && t->billiardTurn == turn;
  };
  k.move = "pull back and aim";
  k.main = "hold, let go to shoot";
  k.second = "put the cue down";
  return k;
}

const bool registered =
    GameKeys::add("Billiard", [] { return GameKeys{side(BilliardTurn::RedTurn), side(BilliardTurn::BlueTurn)}; });
}  // namespace

}  // namespace duel
