/*
 * Carries a match from the closing of the start panel to the win. StartGame sets the road,
 * traffic, exhausts and engine sound going; the cars then report knocks, wrecks and damage here,
 * and CheckWinStatus turns a dead car into a win for the other side. OnWin stops everything
 * StartGame started.
 */
#include "games/arena/trafficjam/TrafficJamManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/arena/trafficjam/TrafficJamBot.h"
#include "games/arena/trafficjam/TrafficJamPlayer.h"
#include "games/arena/trafficjam/TrafficJamRoad.h"
#include "games/arena/trafficjam/TrafficSpawner.h"

namespace duel {

TrafficJamPlayer* TrafficJamManager::redCar() const { return player1 ? player1->get<TrafficJamPlayer>() : nullptr; }
TrafficJamPlayer* TrafficJamManager::blueCar() const { return player2 ? player2->get<TrafficJamPlayer>() : nullptr; }
TrafficJamBot* TrafficJamManager::botCar() const { return bot ? bot->get<TrafficJamBot>() : nullptr; }

// May be null when the object or its component is not there, so callers test it.
TrafficJamCar* TrafficJamManager::blueSide() const {
  if (mode == PlayMode::Bot) return botCar();
  return blueCar();
}

void TrafficJamManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
}

// Clamps before the cast so the bot gets a difficulty its table has a row for: 5 becomes 2, -1
// becomes 0.
void TrafficJamManager::SetBotDifficulty(int difficulty) {
  TrafficJamBot* b = botCar();
  if (!b) return;
  const int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("TrafficJam: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot drives at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void TrafficJamManager::HideBlueInput() {
  if (input2) input2->entity().setActive(false);
}

// The bot is built inactive and does not drive until this is called.
void TrafficJamManager::ActivateBot() {
  if (TrafficJamBot* b = botCar()) b->isActive = true;
}

void TrafficJamManager::StartGame() {
  if (isCompleted) return;
  if (roadControl) roadControl->isMoving = true;
  if (spawner) spawner->isActive = true;  // the first traffic comes once play is on
  // The cast gives both list entries one type, which the braced list needs.
  for (TrafficJamCar* car : {static_cast<TrafficJamCar*>(redCar()), blueSide()})
    if (car && car->smoke) car->smoke->play();
  PlayCar();
}

// TakeDamage calls this after setting isDead. Red is tested first, so if both cars were dead blue
// would win.
void TrafficJamManager::CheckWinStatus() {
  if (isCompleted) return;
  TrafficJamCar* red = redCar();
  TrafficJamCar* blue = blueSide();
  if (red && red->isDead) Player2Win();
  else if (blue && blue->isDead) Player1Win();
}

// Whoever won, play stops: the road, the traffic, the sticks, the cars and their exhausts.
// The win panel's final line shows the hearts each side has left.
void TrafficJamManager::OnWin(bool) {
  TrafficJamCar* red = redCar();
  TrafficJamCar* blue = blueSide();
  // The scores are the health left, set before the texts are refreshed; a side with no car counts
  // 0.
  player1Score = red ? red->health : 0;
  player2Score = blue ? blue->health : 0;
  UpdateScoreTexts();
  if (source) source->setLoop(false);  // the fanfare to come plays once
  if (roadControl) roadControl->isMoving = false;
  if (spawner) {
    spawner->isActive = false;
    spawner->StopAllCars();
  }
  for (const Ref<Joystick>& stick : {input1, input2})
    if (stick) stick->entity().setActive(false);
  // Covers all three cars whatever the mode; clearing isActive ends their driving.
  for (TrafficJamCar* car : {static_cast<TrafficJamCar*>(redCar()), static_cast<TrafficJamCar*>(blueCar()),
                             static_cast<TrafficJamCar*>(botCar())}) {
    if (!car) continue;
    car->isActive = false;
    car->StopSmoke();
  }
}

void TrafficJamManager::SmallExplosion(Vec3 position) {
  if (smallHit) scene().spawn(smallHit, position)->destroy(kSmallHitLife);
  PlaySmallExplosion();
}

// Runs before CheckWinStatus in TakeDamage, so the wreck is in the scene before the win is
// declared. The engine is silenced before the blast plays.
void TrafficJamManager::DeathExplosion(Vec3 position) {
  if (deathHit) scene().spawn(deathHit, position)->destroy(kDeathHitLife);
  StopCar();
  PlayDeath();
}

// The duel:: is needed: the bare name would find this member and recurse without end.
bool TrafficJamManager::PercentChance(int percent) const { return duel::PercentChance(percent); }

void TrafficJamManager::PlayCar() {
  if (!source) return;
  source->setLoop(true);
  PlayClip(carSound, true);
}

void TrafficJamManager::StopCar() {
  if (!source) return;
  source->setLoop(false);
  source->stop();
}

void TrafficJamManager::PlaySmallExplosion() { PlayOneShotClip(smallExplosion); }
void TrafficJamManager::PlayDeath() { PlayOneShotClip(deathExplosion); }

}  // namespace duel
