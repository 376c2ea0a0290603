#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "games/board/ludo/LudoTypes.h"

namespace duel::ludo {

class LudoDice;
class LudoManager;
class LudoToken;
class LudoWayPoint;

// One side: its path, its tokens and its die, and what a roll means for
// them. A roll offers the tokens that may move (a ring round each, or the
// bot's list); the chosen one comes out of the yard or walks, captures what
// it lands on, and the move ends with another roll after a six or a
// capture, or with the other side's turn.
class LudoPlayer : public Component {
 public:
  static constexpr int kMaxSixesInRow = 3;  // the third six in a row ends the turn

  bool isRed = true;
  std::vector<Ref<LudoWayPoint>> myWayPoints;  // start square … goal; shared squares are the same objects in both sides' paths
  std::vector<Ref<LudoToken>> myTokens;
  std::vector<Ref<LudoToken>> availableTokensForAI;
  Ref<LudoDice> _myDice;
  std::vector<Ref<Entity>> _onDice;   // the roll control, shown when the side may roll
  std::vector<Ref<Entity>> _offDice;  // the turn highlight, shown for the side's whole turn
  Ref<Entity> chooseCue;              // "MOVE!" beside the die while a player's tokens wait to be chosen
  bool isAnyOneOpenToMove = false;    // a token of the side is out of the yard
  Ref<LudoManager> level;
  bool isSix = false;  // another roll follows this move
  bool isControlledByAI = false;
  Ref<AudioSource> soundAudioSource;
  int steps = -1;  // the roll that moves a token
  int NumberOfSixesInRow = 0;
  int availableToMove = 0;  // tokens offered by the last roll

  void GetNumberFromDice(int step);
  void OnSix6();
  void MoveToken(LudoToken& token);
  void NextMove();
  void CheckAllLocked();
  void OffCircles();

  // A token is coming out or walking: the roll has been used.
  bool isMoving() const { return moving_; }
  PlayerLudo side() const { return isRed ? PlayerLudo::Player1 : PlayerLudo::Player2; }
  int pathLength() const { return static_cast<int>(myWayPoints.size()); }
  // The square `steps` squares on from a token, or null past the goal.
  LudoWayPoint* squareAhead(const LudoToken& token, int steps) const;

 private:
  // Offers the tokens that pass `canMove`; gives back how many there are.
  template <class Pred>
  int offer(Pred canMove, int step);
  Sequence ComeOut(Ref<LudoToken> token);
  Sequence Walk(Ref<LudoToken> token, int count);
  bool moving_ = false;
};

}  // namespace duel::ludo
