/*
 * Keeps the arrow counts, target set and bot in step with the score through a match. The
 * first-frame hook fills the reserve icons, and OpenPlay lets in each side that has arrows left.
 * CheckScore then either ends the match or queues ResetGame, which refills both quivers and spawns
 * new targets. Each archer lookup can give null, so callers test it before use.
 */
#include "games/sports/archery/ArcheryManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/sports/archery/ArcherBot.h"
#include "games/sports/archery/ArcherPlayer.h"
#include "games/sports/archery/TargetSet.h"

namespace duel {

ArcherPlayer* ArcheryManager::redArcher() const { return player1 ? player1->get<ArcherPlayer>() : nullptr; }
ArcherPlayer* ArcheryManager::blueArcher() const { return player2 ? player2->get<ArcherPlayer>() : nullptr; }
ArcherBot* ArcheryManager::botArcher() const { return bot ? bot->get<ArcherBot>() : nullptr; }

void ArcheryManager::onCreated() {
  // Only the manager that wins the claim changes the frame rate. One that loses leaves
  // tookFrameRate_ false, so its onDestroyed does not write back a rate it never saved.
  if (!claim(this)) return;
  // As smooth as the display shows, no faster: a target above its rate
  // only burns the battery, and the bot's steps do not depend on it.
  AppSettings& settings = scene().engine().settings;
  appFrameRate_ = settings.targetFrameRate;
  settings.targetFrameRate = settings.displayFrameRate;
  tookFrameRate_ = true;
}

void ArcheryManager::onDestroyed() {
  if (tookFrameRate_) scene().engine().settings.targetFrameRate = appFrameRate_;
}

void ArcheryManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
  if (input) input->isUpOutside = true;
  Player1CountCheck();
  Player2CountCheck();
}

void ArcheryManager::SetBotDifficulty(int difficulty) {
  ArcherBot* b = botArcher();
  if (!b) return;
  // The clamp keeps the cast below inside the three levels: 5 plays as 2, and -1 as 0.
  int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("Archery: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot plays at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void ArcheryManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void ArcheryManager::ActivateBot() {
  if (ArcherBot* b = botArcher()) b->isActive = true;
}

void ArcheryManager::OpenPlay() {
  if (!input || isCompleted) return;
  input->player1Input = player1Count > 0;
  input->player2Input = player2Count > 0;
}

void ArcheryManager::StopInput() {
  if (input) {
    input->UnBindAllEvents();
    // ResetGame sets only the per-side flags, so it does not undo this.
    input->setEnabled(false);
  }
  if (ArcherBot* b = botArcher()) b->isActive = false;
}

void ArcheryManager::refreshIcons(const std::vector<Ref<Entity>>& icons, int left) {
  // The arrow ready to shoot has no icon: with 3 left, icons 0 and 1 show; with 1 left, none do.
  for (std::size_t i = 0; i < icons.size(); ++i)
    if (icons[i]) icons[i]->setActive(static_cast<int>(i) + 1 < left);
}

void ArcheryManager::Player1CountCheck() { refreshIcons(arrowsPlayer1, player1Count); }
void ArcheryManager::Player2CountCheck() { refreshIcons(arrowsPlayer2, player2Count); }

bool ArcheryManager::arrowsInFlight() const {
  // The casts give the three archers one pointer type for the list; a missing archer is skipped.
  for (const ArcherBow* a : {static_cast<const ArcherBow*>(redArcher()), static_cast<const ArcherBow*>(blueArcher()),
                             static_cast<const ArcherBow*>(botArcher())})
    if (a && a->hasArrowInFlight()) return true;
  return false;
}

void ArcheryManager::CheckScore() {
  if (isCompleted) return;
  // Red is tested first, so red wins if both sides have reached maxScore.
  if (player1Score >= maxScore) Player1Win();
  else if (player2Score >= maxScore) Player2Win();
  // A new round once both quivers are empty and the last arrow is off the
  // field: an arrow still flying is not pulled back mid-air.
  else if (player1Count + player2Count == 0 && !arrowsInFlight()) {
    // The counts stay at zero until the reset runs, so another check may get here first;
    // cancelling leaves one reset pending, not two.
    cancelCall("ResetGame");
    callLater("ResetGame", 0.f, [this] { ResetGame(); });
  }
}

void ArcheryManager::ResetGame() {
  // The match may have ended between the queuing and this call.
  if (isCompleted) return;
  player1Count = kArrowsPerRound;
  player2Count = kArrowsPerRound;
  if (ArcherPlayer* r = redArcher()) r->ResetPlayer();
  // The bot and the second player share the blue side, so only the one in play is reset.
  if (mode == PlayMode::Bot) {
    if (ArcherBot* b = botArcher()) b->ResetBot();
  } else if (ArcherPlayer* b = blueArcher()) {
    b->ResetPlayer();
  }
  if (input) {
    input->player1Input = true;
    input->player2Input = true;
  }
  Player1CountCheck();
  Player2CountCheck();
  SpawnTargets();
  PlayClip(reset, false);
}

void ArcheryManager::destroyCurrentSet() {
  if (currentSet) currentSet->entity().destroy();
  currentSet = {};
}

void ArcheryManager::SpawnTargets() {
  // The old set goes even when there is no recipe to replace it.
  destroyCurrentSet();
  if (targetSets.empty()) return;
  const Recipe& recipe = targetSets[static_cast<std::size_t>(Rand::range(0, static_cast<int>(targetSets.size())))];
  Entity* e = scene().spawn(recipe, targetSetPosition, nullptr, "TargetSet");
  currentSet = e->get<TargetSet>();
}

void ArcheryManager::RedPanel() {
  destroyCurrentSet();
  StartPanelManager::RedPanel();
}

void ArcheryManager::BluePanel() {
  destroyCurrentSet();
  StartPanelManager::BluePanel();
}

void ArcheryManager::PlayShoot() { PlayClip(bowShoot, true); }

void ArcheryManager::PlayDestroy() {
  if (targetDestroy.empty()) return;
  PlayOneShotClip(targetDestroy[static_cast<std::size_t>(Rand::range(0, static_cast<int>(targetDestroy.size())))]);
}

}  // namespace duel
