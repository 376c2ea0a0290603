#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/RectLayout.h"
#include "games/board/ludo/LudoAI.h"
#include "games/board/ludo/LudoBoard.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPlayer.h"
#include "games/board/ludo/LudoToken.h"
#include "games/board/ludo/LudoWayPoint.h"
#include "tests/support/GameFixture.h"

namespace duel::ludo::testing {

// The real Ludo scene in the harness, two players or against the bot, with
// a stand-in menu at build index 1. Rolls can be thrown through the die or
// handed to a side as a value, and tokens set down on any square.
struct LudoFixture : duel::testing::GameFixture {
  void open(bool twoPlayers, int difficulty = 1, const duel::testing::Opening& how = {}) {
    openGame("Ludo", modeOf(twoPlayers), difficulty, how);
  }

  LudoManager& manager() { return *h.findComponent<LudoManager>(); }
  LudoAI& ai() { return *h.findComponent<LudoAI>(); }
  LudoPlayer& red() { return *manager().redPlayer; }
  LudoPlayer& blue() { return *manager().bluePlayer; }
  LudoToken& token(LudoPlayer& side, int i) { return *side.myTokens[static_cast<std::size_t>(i)]; }
  LudoWayPoint& square(LudoPlayer& side, int pathIndex) { return *side.myWayPoints[static_cast<std::size_t>(pathIndex)]; }
  GameStateLudo state() { return manager().currentState; }

  // Sets a token down on a square of its path as if it had walked there.
  void put(LudoToken& t, int pathIndex) {
    LudoPlayer& side = *t.player;
    t.isLocked = false;
    t.stepNum = pathIndex;
    t.transform().setParent(&square(side, pathIndex).tokenParent->transform());
    t.transform().setLocalPosition(Vec3(0.f));
    side.isAnyOneOpenToMove = true;
    square(side, pathIndex).ChangeChildPositions();
  }
  // Hands the side a rolled value, as its die does when it comes to rest.
  void roll(LudoPlayer& side, int value) { side.GetNumberFromDice(value); }
  // Gives the turn to a side, as if the other had just finished.
  void giveTurn(LudoPlayer& side) {
    LudoManager& m = manager();
    for (LudoPlayer* p : {&red(), &blue()})
      for (auto* objects : {&p->_onDice, &p->_offDice})
        for (auto& e : *objects) e->setActive(false);
    m.currentState = side.isRed ? GameStateLudo::Player1Turn
                                : (m.currentPlayer == PlayerLudo::AI ? GameStateLudo::AITurn : GameStateLudo::Player2Turn);
    m.ChangeBoard();
  }

  int offered(LudoPlayer& side) {
    int n = 0;
    for (auto& t : side.myTokens) n += t->isOffered() || t->availableToUnlockObj->activeSelf();
    return n;
  }
  bool rollShown(LudoPlayer& side) { return side._onDice.front()->activeSelf(); }
  bool glowShown(LudoPlayer& side) { return side._offDice.front()->activeSelf(); }

  // Runs until the side's move (a token coming out or walking) is over.
  bool finishMove(LudoPlayer& side, float seconds = 10.f) {
    return h.runUntil([&] { return !side.isMoving(); }, seconds);
  }
  bool waitForRollControl(LudoPlayer& side, float seconds = 10.f) {
    return h.runUntil([&] { return rollShown(side); }, seconds);
  }

  // A finger on a token; a finger on a side's roll control.
  void tapToken(LudoToken& t, int finger = 0) { h.tapWorld(Vec2(t.transform().position()), finger); }
  void tapRoll(LudoPlayer& side, int finger = 0) {
    Vec4 r = side._onDice.front()->get<RectLayout>()->screenRect();
    h.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f}, finger);
  }
  bool inYard(LudoToken& t) { return t.transform().parent() == &t.startParent->transform(); }
};

}  // namespace duel::ludo::testing
