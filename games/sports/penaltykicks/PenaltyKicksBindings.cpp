// Penalty kicks from keys and pads: a side holds the main action to put its
// finger down, on the ball when it kicks and on the keeper when it keeps,
// and aims with the direction keys or the stick. A kick goes off once the
// swipe is long enough (red) or when the main action is let go (blue); a
// keeper dives the way it was pulled when let go, and a plain tap puts it in
// the middle.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Slow enough that a tap of a side key before the push ahead turns the
// kick towards a corner before it goes off.
constexpr float kAimSpeed = 1.5f;
constexpr float kReach = 1.5f;

SideKeys side(BallKickTurn kicksOn) {
  SideKeys k;
  k.aim = SideKeys::Aim::Drag;
  k.at = [kicksOn](Scene& s) {
    const auto* c = s.findComponent<PenaltyKicksController>();
    if (!c) return Vec2(0.f);
    if (c->ballKickTurn == kicksOn) return c->ball ? c->ball->transform().position2() : Vec2(0.f);
    return c->_penaltyKicksGoalKeeper ? c->_penaltyKicksGoalKeeper->transform().position2() : Vec2(0.f);
  };
  k.reach = kReach;
  k.speed = kAimSpeed;
  k.active = [](Scene& s) {
    const auto* m = s.findComponent<PenaltyKicksManager>();
    return m && m->isBattleTime;
  };
  k.move = "aim the kick or the dive";
  k.main = "hold to kick, let go to dive";
  return k;
}

const bool registered = GameKeys::add(
    "PenaltyKicks", [] { return GameKeys{side(BallKickTurn::RedTurn), side(BallKickTurn::BlueTurn)}; });
}  // namespace

}  // namespace duel
