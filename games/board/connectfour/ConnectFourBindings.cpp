// Connect four from keys and pads: on its own turn a side moves its ball's
// highlight from column to column and drops the ball there.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/board/connectfour/Connect4Ball.h"
#include "games/board/connectfour/Connect4Controller.h"
#include "games/board/connectfour/Connect4Trigger.h"
#include "shell/keys/GameKeys.h"

namespace duel::connectfour {

namespace {
constexpr float kRingSize = 1.1f;  // about a ball

// Above each column, at the height of the ball waiting to be dropped.
std::vector<Vec2> columns(Scene& s) {
  std::vector<Vec2> out;
  const Connect4Controller* c = s.findComponent<Connect4Controller>();
  if (!c || !c->ball) return out;
  const float y = c->ball->transform().position().y;
  for (const auto& t : c->Triggers)
    if (t) out.push_back({t->transform().position().x, y});
  return out;
}

SideKeys side(GameStateEnum turn) {
  SideKeys k = SideKeys::stepBetween(columns, kRingSize, "choose a column", "drop");
  k.active = [turn](Scene& s) {
    const Connect4Controller* c = s.findComponent<Connect4Controller>();
    return c && c->currentState == turn && c->isBattleStarted && c->IsBallWaiting();
  };
  return k;
}

const bool registered = GameKeys::add(
    "ConnectFour", [] { return GameKeys{side(GameStateEnum::Player1Turn), side(GameStateEnum::Player2Turn)}; });
}  // namespace

}  // namespace duel::connectfour
