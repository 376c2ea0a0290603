// Ludo from keys and pads: on its own turn a side's highlight sits on its
// die, and the main action rolls it; after the roll it steps between the
// tokens that may move, and the main action moves the one under it.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPlayer.h"
#include "games/board/ludo/LudoToken.h"
#include "shell/keys/GameKeys.h"

namespace duel::ludo {

namespace {
constexpr float kRingSize = 1.1f;  // about the die; a token's ring is drawn by the board

const LudoPlayer* sideOf(Scene& s, bool red) {
  const LudoManager* m = s.findComponent<LudoManager>();
  return m ? (red ? m->redPlayer.get() : m->bluePlayer.get()) : nullptr;
}

// The die while it waits to be rolled, else the tokens the roll offers.
std::vector<Vec2> places(Scene& s, bool red) {
  std::vector<Vec2> out;
  const LudoPlayer* p = sideOf(s, red);
  if (!p) return out;
  if (!p->_onDice.empty() && p->_onDice.front() && p->_onDice.front()->activeSelf() && p->_myDice)
    out.push_back(p->_myDice->transform().position2());
  for (const Ref<LudoToken>& t : p->myTokens)
    if (t && t->isOffered()) out.push_back(t->transform().position2());
  return out;
}

SideKeys side(bool red) {
  SideKeys k;
  k.aim = SideKeys::Aim::Points;
  k.points = [red](Scene& s) { return places(s, red); };
  k.cursorSize = kRingSize;
  k.active = [red](Scene& s) {
    const LudoManager* m = s.findComponent<LudoManager>();
    return m && m->currentState == (red ? GameStateLudo::Player1Turn : GameStateLudo::Player2Turn);
  };
  k.move = "choose a token";
  k.main = "roll / move";
  return k;
}

const bool registered = GameKeys::add("Ludo", [] { return GameKeys{side(true), side(false)}; });
}  // namespace

}  // namespace duel::ludo
