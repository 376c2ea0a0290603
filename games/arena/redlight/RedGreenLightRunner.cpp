#include "games/arena/redlight/RedGreenLightRunner.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightDeadTrigger.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"
#include "games/arena/redlight/RedGreenLightPlayer.h"
#include "games/arena/redlight/RedGreenLightWinTrigger.h"

namespace duel {

bool RedGreenLightRunner::raceOpen() const { return manager && !manager->isCompleted; }

void RedGreenLightRunner::run(Vec2 velocity) {
  if (body) body->setVelocity(velocity);
  if (animator && !animator->isPlaying()) animator->play(kRunClip);
}

void RedGreenLightRunner::stand() {
  if (body) body->setVelocity(Vec2(0.f));
  if (animator) {
    animator->stop();
    animator->reset();
  }
}

void RedGreenLightRunner::Death() {
  // A winner is never shot, and nobody is shot once the race is decided.
  if (isDead || won || !raceOpen()) return;
  isDead = true;
  stand();
  if (body) body->setType(BodyType::Static);  // the fallen runner stays where it fell
  if (manager->hitman) manager->hitman->Disable();
  if (animator) animator->entity().setActive(false);
  if (dead) dead->setActive(true);
  manager->CheckWinStatus();
  manager->PlayBullet();
}

void RedGreenLightRunner::Win() {
  // A shot runner never wins, and the race has one winner.
  if (isDead || won || !raceOpen()) return;
  won = true;
  if (manager->hitman) manager->hitman->Disable();
  // The opponent is shot the moment the winner crosses.
  if (isRed()) {
    if (auto* blue = manager->blueRunner()) blue->Death();
    if (auto* bot = manager->botRunner()) bot->Death();
  } else if (auto* red = manager->redRunner()) {
    red->Death();
  }
  runSequence(Winning());
}

Sequence RedGreenLightRunner::Winning() {
  run({0.f, kWalkOn / kWalkOnSeconds});
  co_await wait(kWalkOnSeconds);
  stand();
  if (manager) manager->CheckWinStatus();
}

void RedGreenLightRunner::onSensorBegin(Collider& other) {
  Entity& zone = other.entity();
  if (zone.get<RedGreenLightDeadTrigger>()) {
    OnTrigger();
    Death();
  } else if (zone.get<RedGreenLightWinTrigger>()) {
    OnTrigger();
    Win();
  }
}

}  // namespace duel
