/*
 * Takes the computer's turn in two delayed steps: MakeMove leads to a dice roll, and
 * AI_Deciison_To_Move takes the rolled number and leads to a token choice. Both choosing by target
 * and the hard rule for a six read the roll from stepCount, so it must be set first. The choice is
 * limited to the player's availableTokensForAI, and an empty list ends the turn's work without a
 * move.
 */
#include "games/board/ludo/LudoAI.h"

#include "engine/core/Random.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPlayer.h"
#include "games/board/ludo/LudoToken.h"
#include "games/board/ludo/LudoWayPoint.h"

namespace duel::ludo {

void LudoAI::onFirstFrame() {
  if (level && !player) player = level->bluePlayer;
}

void LudoAI::MakeMove() {
  callLater("_MakeMove", kRollWait, [this] { _MakeMove(); });
}

void LudoAI::_MakeMove() {
  // The state is checked after the wait, since the turn may have changed meanwhile.
  if (!level || level->currentState != GameStateLudo::AITurn) return;
  if (player && player->_myDice) player->_myDice->RollDice();
}

void LudoAI::AI_Deciison_To_Move(int step) {
  stepCount = step;
  callLater("_AI_Deciison_To_Move", kChooseWait, [this] { _AI_Deciison_To_Move(); });
}

void LudoAI::_AI_Deciison_To_Move() {
  if (!player || player->availableTokensForAI.empty()) return;
  switch (currentDifficulty) {
    case static_cast<int>(DifficultyLudo::Easy): MakeRandomMove(); break;
    case static_cast<int>(DifficultyLudo::Medium): MakeMediumMove(); break;
    // Any value other than Easy or Medium plays as Hard.
    default: MakeHardMove(); break;
  }
}

LudoWayPoint* LudoAI::targetOf(const LudoToken& token) const {
  int i = stepCount + token.stepNum;
  // With stepNum 10 and a roll of 4 the index is 14; an index past the path's end gives null, so
  // that token is passed over.
  if (!player || i < 0 || i >= player->pathLength()) return nullptr;
  return player->myWayPoints[static_cast<std::size_t>(i)].get();
}

LudoToken* LudoAI::goalOrRed() const {
  for (const Ref<LudoToken>& t : player->availableTokensForAI)
    if (LudoWayPoint* target = t ? targetOf(*t) : nullptr)
      if (target->isWinPlace) return t.get();
  // A separate pass, so a goal later in the list still beats a red token found earlier.
  for (const Ref<LudoToken>& t : player->availableTokensForAI)
    if (LudoWayPoint* target = t ? targetOf(*t) : nullptr)
      for (LudoToken* there : target->tokens())
        if (there->player && there->player->isRed) return t.get();
  return nullptr;
}

LudoToken* LudoAI::randomToken() const {
  const auto& list = player->availableTokensForAI;
  return list[static_cast<std::size_t>(Rand::range(0, static_cast<int>(list.size())))].get();
}

void LudoAI::MakeRandomMove() {
  if (!player || player->availableTokensForAI.empty()) return;
  if (LudoToken* t = randomToken()) t->MoveToken();
}

void LudoAI::MakeMediumMove() {
  if (!player || player->availableTokensForAI.empty()) return;
  LudoToken* t = goalOrRed();
  if (!t) t = randomToken();
  if (t) t->MoveToken();
}

void LudoAI::MakeHardMove() {
  if (!player || player->availableTokensForAI.empty()) return;
  LudoToken* t = goalOrRed();
  if (!t && stepCount == 6) t = randomToken();
  if (!t) {
    // The strict comparison keeps the earlier token on a tie: stepNums 12, 30, 30 pick the second.
    for (const Ref<LudoToken>& c : player->availableTokensForAI)
      if (c && (!t || c->stepNum > t->stepNum)) t = c.get();
  }
  if (t) t->MoveToken();
}

}  // namespace duel::ludo
