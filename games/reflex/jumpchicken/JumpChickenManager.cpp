/*
 * Lays out and scores the match. The screen is split into two equal views above the banner,
 * measured again on each call, and the towers run by switching their spawners' objects on and off.
 * A point takes the same path for both sides: the total, the texts, the sound, then the check for
 * a winner.
 */
#include "games/reflex/jumpchicken/JumpChickenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"
#include "games/reflex/jumpchicken/JumpCamera.h"
#include "games/reflex/jumpchicken/JumpChickenBot.h"
#include "games/reflex/jumpchicken/JumpInput.h"

namespace duel {

JumpChickenBot* JumpChickenManager::botChicken() const { return bot ? bot->get<JumpChickenBot>() : nullptr; }

void JumpChickenManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  SetSettings();
  BannerAndCamerasAdjustment();
  UpdateScoreTexts();
  SetGameMode();
  if (mode == PlayMode::Bot && camUp && bot) camUp->target = bot;
}

// The banner's share of the screen's height, measured on the screen: the
// canvas scale already holds the screen's shape, so this is right on any
// phone, not only on the reference one.
void JumpChickenManager::BannerAndCamerasAdjustment() {
  const float screenHeight = scene().engine().screenSize.y;
  float b = 0.f;
  // With no banner or no screen height, b stays 0 and each view takes half the screen; the height
  // test also keeps the division from being by zero.
  if (banner && screenHeight > 0.f) b = std::clamp(banner->screenRect().w / screenHeight, 0.f, 1.f);
  // A banner 200 high on a screen of 2000 gives b = 0.1 and half = 0.45, so the lower view starts
  // at 0.1 and the upper at 0.55, ending at 1.
  const float half = (1.f - b) * 0.5f;
  if (camDown && camDown->cam) {
    camDown->cam->viewRect.y = b;
    camDown->cam->viewRect.w = half;
  }
  if (camUp && camUp->cam) {
    camUp->cam->viewRect.y = b + half;
    camUp->cam->viewRect.w = half;
  }
}

void JumpChickenManager::StartPlay() {
  if (isCompleted) return;
  if (blockSpawner1) blockSpawner1->entity().setActive(true);
  if (blockSpawner2) blockSpawner2->entity().setActive(true);
}

void JumpChickenManager::SetBotDifficulty(int difficulty) {
  // A number outside the strengths listed in JumpBotTrigger::ReactionFor leaves the bot never
  // jumping for a block.
  if (JumpChickenBot* b = botChicken()) b->difficulty = static_cast<Difficulty>(difficulty);
}

void JumpChickenManager::HideBlueInput() {
  if (input2) input2->entity().setActive(false);
}

void JumpChickenManager::ActivateBot() {
  if (JumpChickenBot* b = botChicken()) b->isActive = true;
}

void JumpChickenManager::StopInput() {
  if (input1) input1->entity().setActive(false);
  if (input2) input2->entity().setActive(false);
}

void JumpChickenManager::OnWin(bool) {
  if (blockSpawner1) blockSpawner1->entity().setActive(false);
  if (blockSpawner2) blockSpawner2->entity().setActive(false);
}

void JumpChickenManager::GiveScorePlayer1(int points) {
  player1Score += points;
  UpdateScoreTexts();
  PlayClip(score, true);
  // Comes after the total is raised, so the check counts the new points.
  CheckScore();
}

void JumpChickenManager::GiveScorePlayer2(int points) {
  player2Score += points;
  UpdateScoreTexts();
  PlayClip(score, true);
  CheckScore();
}

bool JumpChickenManager::PercentChance(int percent) const {
  // The percent is held to 1 to 100: 30 passes on rolls 1 to 30, and 0 counts as 1.
  return Rand::range(1, 101) <= std::clamp(percent, 1, 100);
}

}  // namespace duel
