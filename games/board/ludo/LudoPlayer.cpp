/*
 * Turns a rolled number into a move for one side. The die calls GetNumberFromDice, which offers
 * the tokens that can use the roll through offer(); a chosen token comes back through MoveToken,
 * which starts ComeOut or Walk. These run over several frames with moving_ set, and finish in
 * NextMove, which gives the turn back to the manager. A roll that moves nothing goes straight to
 * NextMove. isSix carries the right to another roll from the six or the capture that earned it to
 * NextMove, which uses it up.
 */
#include "games/board/ludo/LudoPlayer.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "games/board/ludo/LudoAI.h"
#include "games/board/ludo/LudoDice.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoToken.h"
#include "games/board/ludo/LudoWayPoint.h"

namespace duel::ludo {

// A count of 0 gives the square the token stands on. On a path of 57 squares the goal is index 56,
// so a token at 54 has a square two ahead and null three ahead.
LudoWayPoint* LudoPlayer::squareAhead(const LudoToken& token, int count) const {
  int i = token.stepNum + count;
  if (i < 0 || i >= pathLength()) return nullptr;
  return myWayPoints[static_cast<std::size_t>(i)].get();
}

// A person's tokens light up and wait for a touch, while the bot's are collected and handed over
// in one call after the loop, so it chooses from the full list. A result of 0 means that nobody
// will choose, and the caller has to end the turn itself.
template <class Pred>
int LudoPlayer::offer(Pred canMove, int step) {
  availableToMove = 0;
  for (const Ref<LudoToken>& t : myTokens) {
    if (!t || !canMove(*t)) continue;
    ++availableToMove;
    if (isControlledByAI) availableTokensForAI.push_back(t);
    else t->Offer(true);
  }
  if (availableToMove > 0 && isControlledByAI && level && level->aiController)
    level->aiController->AI_Deciison_To_Move(step);
  if (availableToMove > 0 && !isControlledByAI && chooseCue) chooseCue->setActive(true);
  return availableToMove;
}

void LudoPlayer::GetNumberFromDice(int step) {
  // Tokens left from an earlier roll would otherwise still count as offered in MoveToken.
  availableTokensForAI.clear();
  if (!isAnyOneOpenToMove) {
    if (step == 6) {
      OnSix6();
      return;
    }
    // Every token is in the yard: the run of sixes is over here too, or a
    // side whose tokens were all captured after a third six could never
    // bring one out again.
    NumberOfSixesInRow = 0;
    NextMove();
    return;
  }
  if (step == 6) {
    steps = 6;
    OnSix6();
    return;
  }
  NumberOfSixesInRow = 0;
  steps = step;
  const int length = pathLength();
  // The goal needs an exact roll or less: with 57 squares, a token at 54 may move 2 but not 3.
  // Yard tokens are left out, since only a six brings one out.
  if (offer([&](const LudoToken& t) { return !t.isLocked && t.stepNum + step < length; }, step) == 0) NextMove();
}

void LudoPlayer::OnSix6() {
  NumberOfSixesInRow += 1;
  // The third six makes the count 3, which is above 2, so the turn passes before any token is
  // offered.
  if (NumberOfSixesInRow > kMaxSixesInRow - 1) {
    isSix = false;
    NextMove();
    return;
  }
  isSix = true;
  const int length = pathLength();
  // Unlike the test for other rolls, this one does not look at isLocked, so a six can be spent on
  // a yard token as well as on a walking one.
  if (offer([&](const LudoToken& t) { return t.stepNum + 6 < length; }, 6) > 0) return;
  // Every token is too near its goal to move six: the turn passes, as it
  // does for any roll that moves nothing.
  isSix = false;
  NextMove();
}

void LudoPlayer::OffCircles() {
  for (const Ref<LudoToken>& t : myTokens)
    if (t) t->Offer(false);
  if (chooseCue) chooseCue->setActive(false);
}

void LudoPlayer::MoveToken(LudoToken& token) {
  // Worked out before OffCircles and the clearing of the bot's list, which wipe the very marks it
  // reads. Tokens of the other side, tokens not offered and a second choice during a move are all
  // refused here.
  bool offered = token.isOffered() ||
                 std::find(availableTokensForAI.begin(), availableTokensForAI.end(), Ref<LudoToken>(&token)) !=
                     availableTokensForAI.end();
  if (token.player.get() != this || !offered || moving_) {
    DebugLog::write("Ludo: a token that this roll does not offer was chosen; nothing moves");
    return;
  }
  OffCircles();
  availableTokensForAI.clear();
  moving_ = true;
  if (token.isLocked) {
    runSequence(ComeOut(Ref<LudoToken>(&token)));
    return;
  }
  if (steps == -1) {
    moving_ = false;
    return;
  }
  runSequence(Walk(Ref<LudoToken>(&token), steps));
}

Sequence LudoPlayer::ComeOut(Ref<LudoToken> token) {
  LudoWayPoint* start = myWayPoints.empty() ? nullptr : myWayPoints.front().get();
  if (!start || !start->tokenParent) {
    moving_ = false;
    co_return;
  }
  // Coming out uses up the whole six: the token stops on the start square, index 0. isSix is still
  // set from OnSix6, so the NextMove at the end grants another roll.
  isAnyOneOpenToMove = true;
  token->isLocked = false;
  token->stepNum = 0;
  // The parent must change before the tween, because the travel ends at the local origin of the
  // new parent.
  token->transform().setParent(&start->tokenParent->transform());
  if (level) playOneShot(soundAudioSource, level->firstTimeMoveClip);
  tween::travel(token->entity(), Vec3(0.f), LudoToken::kComeOutSeconds, Space::Local).ease(Ease::Linear);
  co_await wait(LudoToken::kComeOutSeconds);
  start->ChangeChildPositions();
  moving_ = false;
  NextMove();
}

Sequence LudoPlayer::Walk(Ref<LudoToken> token, int count) {
  if (token->stepNum + count >= pathLength()) {
    co_await nextFrame();
    co_await nextFrame();
    moving_ = false;
    NextMove();
    co_return;
  }
  // Each hop starts at its own time from the first, so frame lengths do not add up.
  const double started = gameClock().sceneTime;
  token->Lift(true);
  for (int i = 0; i < count && token; ++i) {
    token->FinishHop();
    // Taken before stepNum goes up, while offset 0 still means the square being left. That square
    // spreads its tokens again only after this one has changed parent, so it no longer counts it.
    LudoWayPoint* from = squareAhead(*token, 0);
    token->stepNum += 1;
    Ref<LudoWayPoint> to(squareAhead(*token, 0));
    token->transform().setParent(&to->tokenParent->transform());
    if (from) from->ChangeChildPositions();
    if (level) playOneShot(soundAudioSource, level->moveClip);
    token->HopToSquare([to] {
      if (to) to->ChangeChildPositions();
    });
    // The wait is measured from the start of the walk: if one hop ends 0.01 s late, the next wait
    // is 0.01 s shorter.
    co_await wait(static_cast<float>(started + (i + 1) * LudoToken::kStepSeconds - gameClock().sceneTime));
  }
  if (!token) co_return;
  token->FinishHop();
  token->Lift(false);
  LudoWayPoint& square = *squareAhead(*token, 0);

  bool captured = false;
  // Captures are judged only here, on the last square, so tokens passed on the way stay put.
  // `here` is a separate list, so it stays valid while OnDeath sends tokens away.
  std::vector<LudoToken*> here = square.tokens();
  if (!square.isSafePlace && here.size() > 1)
    for (LudoToken* other : here)
      if (other->player.get() != this) {
        other->OnDeath();
        captured = true;
      }

  bool won = false;
  if (square.isWinPlace && level) {
    playOneShot(soundAudioSource, level->goalClip);
    // True only for the call that decides the match, so the win count and the effect happen once.
    won = level->CheckWinCondition(side());
    if (won) {
      if (isRed) level->redWin += 1;
      else level->blueWin += 1;
      Ref<ParticleSystem> effect = isRed ? level->redWinEffect : level->blueWinEffect;
      if (effect) {
        effect->transform().setPosition(token->transform().position());
        effect->play();
      }
      for (const Ref<Entity>& e : _offDice)
        if (e) e->setActive(false);
    }
  }

  if (captured) {
    square.ChangeChildPositions();
    isSix = true;  // a capture earns another roll
    if (level) playOneShot(soundAudioSource, level->killClip);
  }
  co_await nextFrame();
  co_await nextFrame();
  if (captured && level) {
    // A capture may have sent home the last token a side had out; its isAnyOneOpenToMove must then
    // drop, so that its next rolls need a six.
    if (level->redPlayer) level->redPlayer->CheckAllLocked();
    if (level->bluePlayer) level->bluePlayer->CheckAllLocked();
  }
  moving_ = false;
  // After the winning move no turn follows, and the manager is already showing the winner.
  if (!won) NextMove();
}

// Can only clear the flag; ComeOut is what sets it.
void LudoPlayer::CheckAllLocked() {
  for (const Ref<LudoToken>& t : myTokens)
    if (t && !t->isLocked) return;
  isAnyOneOpenToMove = false;
}

// Hiding comes first because the manager's ChangeBoard shows the highlight again when the same
// side rolls on; the other way round it would vanish.
void LudoPlayer::NextMove() {
  if (_myDice) _myDice->entity().setActive(false);
  for (const Ref<Entity>& e : _offDice)
    if (e) e->setActive(false);
  if (!level) return;
  if (isSix) {
    // Cleared before the manager is called, so one six or capture pays for one extra roll.
    isSix = false;
    level->SamePlayerState();
  } else {
    level->ChangePlayerState();
  }
}

}  // namespace duel::ludo
