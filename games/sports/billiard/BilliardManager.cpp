#include "games/sports/billiard/BilliardManager.h"

#include "engine/core/Entity.h"

namespace duel {

namespace {
void play(const Ref<AudioSource>& s) {
  if (s) s->play();
}
}  // namespace

void BilliardManager::RedWin() { StartRedWin(); }
void BilliardManager::BlueWin() { StartBlueWin(); }

void BilliardManager::ResetLevel() {
  if (isGameOver) return;
  // The panel is up for as long as a count-down runs: never two at once.
  if (CountDownPanel && CountDownPanel->activeSelf()) return;
  runSequence(CountDownFunc());
}

void BilliardManager::OnWinBegins(bool /*redWon*/) { isGameOver = true; }

void BilliardManager::PlayStickSound() { play(StickSound); }
void BilliardManager::PlayBallHitSound() { play(BallHitSound); }
void BilliardManager::PlayBallPocketSound() { play(BallPocketSound); }

}  // namespace duel
