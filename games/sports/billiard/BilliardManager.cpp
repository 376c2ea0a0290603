#include "games/sports/billiard/BilliardManager.h"

#include "engine/core/Entity.h"

namespace duel {

void BilliardManager::RedWin() { StartRedWin(); }
void BilliardManager::BlueWin() { StartBlueWin(); }

void BilliardManager::ResetLevel() {
  if (isGameOver) return;
  // The panel is up for as long as a count-down runs: never two at once.
  if (CountDownPanel && CountDownPanel->activeSelf()) return;
  runSequence(CountDownFunc());
}

void BilliardManager::OnWinBegins(bool /*redWon*/) { isGameOver = true; }

void BilliardManager::PlayStickSound() { playIfPresent(StickSound); }
void BilliardManager::PlayBallHitSound() { playIfPresent(BallHitSound); }
void BilliardManager::PlayBallPocketSound() { playIfPresent(BallPocketSound); }

}  // namespace duel
