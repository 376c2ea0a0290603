// Ping pong from keys and pads: holding the main action puts the side's
// finger on its paddle, and the aim drags it about (the direction keys move
// it, the stick places it); swing into the ball for a hard hit.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "shell/keys/GameKeys.h"

namespace duel {

namespace {
// Far enough to reach the table's corners from the paddle's waiting place;
// keys cross that in a second or so, about as quick as a relaxed finger.
constexpr float kReach = 4.5f;
constexpr float kDragSpeed = 5.f;

SideKeys side(bool red) {
  SideKeys k;
  k.aim = SideKeys::Aim::Drag;
  k.at = [red](Scene& s) {
    const PingPongManager* m = s.findComponent<PingPongManager>();
    const Ref<Entity>& paddle = m ? (red ? m->player1 : m->player2) : Ref<Entity>();
    return paddle ? paddle->transform().position2() : Vec2(0.f, red ? -4.f : 4.f);
  };
  k.reach = kReach;
  k.speed = kDragSpeed;
  k.move = "move the paddle";
  k.main = "hold to play";
  return k;
}

const bool registered = GameKeys::add("PingPong", [] { return GameKeys{side(true), side(false)}; });
}  // namespace

}  // namespace duel
