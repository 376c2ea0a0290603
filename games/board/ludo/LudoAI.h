#pragma once
#include "engine/core/Component.h"

namespace duel::ludo {

class LudoManager;
class LudoPlayer;
class LudoToken;
class LudoWayPoint;

// Blue's computer player. It rolls half a second after its turn comes and
// chooses half a second after the roll has been read. Easy moves any token
// it may; Medium takes a token home when it can, else lands on red; Hard
// does the same and otherwise runs its furthest token (any token on a six).
class LudoAI : public Component {
 public:
  static constexpr float kRollWait = 0.5f;
  static constexpr float kChooseWait = 0.5f;

  int currentDifficulty = 0;  // DifficultyLudo: 0 Easy, 1 Medium, 2 Hard
  Ref<LudoManager> level;
  Ref<LudoPlayer> player;  // blue's side, taken when the scene starts
  int stepCount = 0;       // the roll being decided

  void MakeMove();
  void _MakeMove();
  void AI_Deciison_To_Move(int step);
  void _AI_Deciison_To_Move();
  void MakeRandomMove();
  void MakeMediumMove();
  void MakeHardMove();

  // The square the bot believes a token of its list would land on: `stepCount`
  // squares on from its stepNum, read literally (so a yard token's target is
  // the square before the sixth).
  LudoWayPoint* targetOf(const LudoToken& token) const;

  void onFirstFrame() override;

 private:
  // The first token of the list whose target is the goal, else the first
  // whose target holds a red token, else null.
  LudoToken* goalOrRed() const;
  LudoToken* randomToken() const;
};

}  // namespace duel::ludo
