/*
 * Keeps the match's points and answers the calls that rockets make. A burst star leads to
 * GiveScore, which counts the point, shows a pop, refreshes the texts and then checks for a win,
 * while CallResetStar brings the star back on a timer. Effects come from lists of reused objects,
 * and launcherOf tells a rocket which launcher seats it again.
 */
#include "games/arena/explode/ExplodeManager.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "games/arena/explode/ExplodeBot.h"
#include "games/arena/explode/ExplodePlayer.h"
#include "games/arena/explode/ExplodeStar.h"

namespace duel {

ExplodePlayer* ExplodeManager::redLauncher() const { return player1 ? player1->get<ExplodePlayer>() : nullptr; }
ExplodePlayer* ExplodeManager::blueLauncher() const { return player2 ? player2->get<ExplodePlayer>() : nullptr; }
ExplodeBot* ExplodeManager::botLauncher() const { return bot ? bot->get<ExplodeBot>() : nullptr; }

ExplodeLauncher* ExplodeManager::launcherOf(Player rocketSide) const {
  if (rocketSide == Player::Player1) return redLauncher();
  if (rocketSide == Player::Player2) return blueLauncher();
  // Any side other than the two players means the bot.
  return botLauncher();
}

void ExplodeManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
}

void ExplodeManager::SetBotDifficulty(int difficulty) {
  ExplodeBot* b = botLauncher();
  if (!b) return;
  // Clamped before the cast, since SkillOf has no row outside 0 to 2 and such a bot would never
  // fire: 5 plays as 2, and -1 as 0.
  const int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("Explode: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot plays at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void ExplodeManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void ExplodeManager::ActivateBot() {
  if (ExplodeBot* b = botLauncher()) b->isActive = true;
}

// Rockets already in the air fly on and the human wheels keep turning; only
// the fingers stop firing.
void ExplodeManager::StopInput() {
  if (!input) return;
  input->UnBindAllEvents();
  input->setEnabled(false);
}

void ExplodeManager::GiveScore(Player rocketSide, Vec3 where) {
  if (isCompleted) return;  // the result stands once a side has won
  // Blue's player and the bot both score into player2Score.
  const bool red = rocketSide == Player::Player1;
  if (red) ++player1Score;
  else ++player2Score;
  ShowEffect(red ? redScorePops : blueScorePops, where);
  UpdateScoreTexts();
  CheckScore();
}

void ExplodeManager::CallResetStar(ExplodeStar& star) { runSequence(ResetStarLater(Ref<ExplodeStar>(&star))); }

// The star is held by a Ref because it may be gone when the wait ends.
Sequence ExplodeManager::ResetStarLater(Ref<ExplodeStar> star) {
  co_await wait(kStarReturnWait);
  if (star) star->ResetStar();
}

void ExplodeManager::ShowEffect(const std::vector<Ref<Entity>>& parts, Vec3 position) {
  for (const Ref<Entity>& part : parts) {
    // An active part is still playing. With the first two of three active, the third is moved and
    // shown; with all three active, the effect is skipped.
    if (!part || part->activeSelf()) continue;
    part->transform().setPosition(position);
    part->setActive(true);
    return;
  }
}

void ExplodeManager::ParticleExplosion(Vec3 position) { ShowEffect(starExplosionParts, position); }
void ExplodeManager::ParticleStarHit(Vec3 position) { ShowEffect(starHitParts, position); }
void ExplodeManager::PlayStarHit() { PlayOneShotClip(starHit); }
void ExplodeManager::PlayExplosion() { PlayOneShotClip(rocketExplode); }
void ExplodeManager::PlayLaunch() { PlayOneShotClip(launch); }

}  // namespace duel
