/*
 * Turns bites into points until the match is decided, and links the shared start panel to this
 * game's snakes, bot and touch input. A gain and a loss take the same path: ignored once
 * isCompleted is set, applied to the side's score, floored at zero, then shown. A gain alone goes
 * on to check for a win.
 */
#include "games/arena/snakeeat/SnakeEatManager.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/arena/snakeeat/SnakeBot.h"
#include "games/arena/snakeeat/SnakePlayer.h"

namespace duel {

SnakePlayer* SnakeEatManager::redSnake() const { return player1 ? player1->get<SnakePlayer>() : nullptr; }
SnakePlayer* SnakeEatManager::blueSnake() const { return player2 ? player2->get<SnakePlayer>() : nullptr; }
SnakeBot* SnakeEatManager::botSnake() const { return bot ? bot->get<SnakeBot>() : nullptr; }

void SnakeEatManager::onFirstFrame() {
  // Leaving before the base call keeps the duplicate from running the shared start-up as well.
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
}

void SnakeEatManager::SetBotDifficulty(int difficulty) {
  SnakeBot* b = botSnake();
  if (!b) return;
  // Held to 0 … 2 before the cast: 5 becomes 2 and -1 becomes 0, and such a change is logged.
  int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("SnakeEat: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot plays at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void SnakeEatManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void SnakeEatManager::ActivateBot() {
  if (SnakeBot* b = botSnake()) b->isActive = true;
}

void SnakeEatManager::StopInput() {
  if (!input) return;
  input->UnBindAllEvents();
  input->setEnabled(false);
}

// Returns a reference, so += and -= at the callers change the member itself.
int& SnakeEatManager::scoreOf(Player player) { return player == Player::Player1 ? player1Score : player2Score; }

// A loss at 0 gives -1, which comes back to 0, so it costs nothing.
void SnakeEatManager::ClampScores() {
  player1Score = std::max(player1Score, 0);
  player2Score = std::max(player2Score, 0);
}

void SnakeEatManager::GiveScorePlayer(Player player) {
  if (isCompleted) return;  // the result stands once a side has won
  scoreOf(player) += kGain;
  ClampScores();
  UpdateScoreTexts();
  // Comes after the clamp and the text update, so the winning score is already written.
  CheckScore();
}

// Needs no win check, since losing points cannot bring a side up to the target.
void SnakeEatManager::RemoveScorePlayer(Player player) {
  if (isCompleted) return;
  scoreOf(player) -= kLoss;
  ClampScores();
  UpdateScoreTexts();
}

// The Complete reports go out with the win itself; the panel only shows it.
void SnakeEatManager::OnWin(bool) { ReportComplete(); }

void SnakeEatManager::RedPanel() {
  if (completePanelRed) completePanelRed->setActive(true);
  PlayWin();
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
}

void SnakeEatManager::BluePanel() {
  if (completePanelBlue) completePanelBlue->setActive(true);
  PlayWin();
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
}

void SnakeEatManager::PlayBallPop() {
  if (ballPop.empty()) return;
  // The index relies on the upper bound being left out: three clips need 0, 1 or 2.
  PlayOneShotClip(ballPop[static_cast<std::size_t>(Rand::range(0, static_cast<int>(ballPop.size())))]);
}

void SnakeEatManager::PlayEat() { PlayOneShotClip(eat); }

}  // namespace duel
