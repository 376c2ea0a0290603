/*
 * Copies the two-player setting at scene start, which the controller then reads in place of
 * GameManager's, and hands the start of play on to the controller.
 */
#include "games/board/mathquiz/MathQuizManager.h"

#include "games/board/mathquiz/MathQuizController.h"
#include "shell/GameManager.h"

namespace duel::mathquiz {

void MathQuizManager::OnSceneStart() {
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
}

void MathQuizManager::StartPlay() {
  if (_mathQuizController) _mathQuizController->StartGame();
}

void MathQuizManager::PlayCorrectAnswerSound() {
  playIfPresent(CorrectAnswerSound);
}

void MathQuizManager::PlayWrongAnswerSound() {
  playIfPresent(WrongAnswerSound);
}

}  // namespace duel::mathquiz
