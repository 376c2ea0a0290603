/*
 * Runs the ping pong match around the ball: who serves, when the ball comes back, and the hit
 * effects. A scored point reaches ResetBall from the ball itself, before the score is given; that
 * rests the bot, counts the serve, hides the ball and sets a delayed Serve for the side in
 * playerTurn. The paddles and the bot are looked up on their entities at each use, so a missing
 * one is skipped.
 */
#include "games/sports/pingpong/PingPongManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/sports/pingpong/PingPongBall.h"
#include "games/sports/pingpong/PingPongBot.h"
#include "games/sports/pingpong/PingPongPlayer.h"

namespace duel {

PingPongPlayer* PingPongManager::redPaddle() const { return player1 ? player1->get<PingPongPlayer>() : nullptr; }
PingPongPlayer* PingPongManager::bluePaddle() const { return player2 ? player2->get<PingPongPlayer>() : nullptr; }
PingPongBot* PingPongManager::botPaddle() const { return bot ? bot->get<PingPongBot>() : nullptr; }

void PingPongManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  if (mode == PlayMode::Players)
    if (PingPongBot* b = botPaddle()) b->isActive = false;
  StartPanelManager::onFirstFrame();  // SetGameMode and UpdateScoreTexts: the scene has run SetSettings
  FirstBallSet();
}

void PingPongManager::SetBotDifficulty(int difficulty) {
  PingPongBot* b = botPaddle();
  if (!b) return;
  // Clamped before the cast, so the bot's rate table always has a row: 5 becomes 2, -1 becomes 0.
  const int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("PingPong: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot plays at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void PingPongManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void PingPongManager::ActivateBot() {
  if (PingPongBot* b = botPaddle()) b->isActive = true;
}

// The touch router goes off at a win; the paddles stop where they are.
void PingPongManager::StopInput() {
  if (input) input->entity().setActive(false);
  for (PingPongPlayer* p : {redPaddle(), bluePaddle()})
    if (p) p->MoveStop();
}

void PingPongManager::PlayImpact(const Ref<ParticleSystem>& part, Vec3 at) {
  if (part) {
    part->transform().setPosition(at);
    part->play();
  }
  PlayBallHit();
}

void PingPongManager::FirstBallSet() {
  turnCount = 0;
  // The upper bound is left out, so this draws 1 (red) or 2 (blue).
  playerTurn = Rand::range(1, 3);
  if (playerTurn == 1) ResetBallPlayer1();
  else ResetBallPlayer2();
}

void PingPongManager::ResetBall() {
  if (mode == PlayMode::Bot)
    if (PingPongBot* b = botPaddle()) b->ResetBot();
  turnCount += 1;
  // Counts points, whoever won them; the serve changes sides on the point that brings the count to
  // kServesInARow, which then restarts at 0.
  if (turnCount >= kServesInARow) {
    playerTurn = playerTurn == 1 ? 2 : 1;
    turnCount = 0;
  }
  if (playerTurn == 1) ResetBallPlayer1();
  else ResetBallPlayer2();
}

void PingPongManager::ResetBallPlayer1() {
  if (ball) ball->entity().setActive(false);
  callLater("ResetPlayer1", kServeDelay, [this] { ResetPlayer1(); });
}

void PingPongManager::ResetBallPlayer2() {
  // While hidden, the ball fails the bot's serving test, so the bot cannot walk into it before
  // Serve shows it again.
  if (ball) ball->entity().setActive(false);
  callLater("ResetPlayer2", kServeDelay, [this] { ResetPlayer2(); });
}

void PingPongManager::ResetPlayer1() { Serve(redSpawn); }
void PingPongManager::ResetPlayer2() { Serve(blueSpawn); }

void PingPongManager::Serve(Ref<Entity> spawn) {
  if (!ball) return;
  // Clears the last rally's motion, bounce state and scale tween before the ball is placed and
  // shown.
  ball->ResetBall();
  if (spawn) ball->transform().setPosition(spawn->transform().position());
  ball->entity().setActive(true);
}

void PingPongManager::PlayBallHit() {
  // With no clips there would be no valid index to draw below.
  if (ballHit.empty()) return;
  PlayOneShotClip(ballHit[static_cast<std::size_t>(Rand::range(0, static_cast<int>(ballHit.size())))]);
}

}  // namespace duel
