#include "games/arena/insectcatch/InsectCatchController.h"

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "games/arena/insectcatch/InsectCatchBeeMovement.h"
#include "games/arena/insectcatch/InsectCatchBeeSpawner.h"
#include "games/arena/insectcatch/InsectCatchManager.h"
#include "shell/GameManager.h"

namespace duel {

void InsectCatchController::SetLevelDifficultyFunc() {
  switch (GameManager::Instance().DifficultyStatus) {
    case 0: BotMissProbability = 0.3f; break;
    case 1: BotMissProbability = 0.2f; break;
    case 2: BotMissProbability = 0.f; break;
    default: break;
  }
}

void InsectCatchController::StartGame() {
  isRotatinRedPlayer = true;
  isRotatinBluePlayer = true;
  isEnableRedController = true;
  isEnableBlueController = true;
  if (_insectCatchBeeSpawner) _insectCatchBeeSpawner->StartSpawningBees();
}

bool InsectCatchController::playOn() const { return _insectCatchManager && _insectCatchManager->isBattleTime; }

InsectCatchController::Frog InsectCatchController::frog(bool red) {
  if (red)
    return {RedPlayer.get(), RedPlayerFrog.get(), RedPlayerTounge.get(), RedRotationSpeed, isRotatinRedPlayer,
            isEnableRedController, -1.f, &redBody_, &redTongue_};
  return {BluePlayer.get(), BluePlayerFrog.get(), BluePlayerTounge.get(), BlueRotationSpeed, isRotatinBluePlayer,
          isEnableBlueController, 1.f, &blueBody_, &blueTongue_};
}

// ---- turning -------------------------------------------------------------------

void InsectCatchController::onFrame() {
  const float dt = gameClock().frameTime;
  turn(true, dt);
  turn(false, dt);
  if (!playOn()) return;
  HandleTouchInput();
  if (!_insectCatchManager->isPlayervsPlayer) BotRaycasting();
}

void InsectCatchController::turn(bool red, float dt) {
  Frog f = frog(red);
  if (!f.turning || !f.holder) return;
  Transform& t = f.holder->transform();
  Vec3 e = t.localEuler();
  e.z += static_cast<float>(f.speed) * dt;
  t.setLocalEuler(e);
}

// ---- taps -------------------------------------------------------------------------

bool InsectCatchController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

// Taps in order; one on the interface (the back button) ends this frame's
// taps. A tap on the middle line is blue's. Blue's half answers only to a
// second player: against the bot it is the bot's.
void InsectCatchController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPartitionLine || !_insectCatchManager) return;
  const float split = CenterPartitionLine->transform().position().y;
  for (const SideTouch& t : touchesBySide(scene(), *cam, split, Side::Blue)) {
    if (!t.touch.began()) continue;
    if (t.side == Side::Red) {
      if (isEnableRedController) ThrowRedRay();
    } else if (isEnableBlueController && _insectCatchManager->isPlayervsPlayer) {
      ThrowBlueRay();
    }
  }
}

// ---- the tongue ------------------------------------------------------------------------

void InsectCatchController::ThrowRedRay() { shoot(true); }
void InsectCatchController::ThrowBlueRay() { shoot(false); }

// The frog stops, puffs up and flicks its tongue out along its facing, then
// pulls it back and turns on, the other way round.
void InsectCatchController::shoot(bool red) {
  Frog f = frog(red);
  f.mayShoot = false;
  f.turning = false;
  f.speed = -f.speed;
  if (!f.body || !f.tongue) {
    f.mayShoot = true;
    f.turning = true;
    return;
  }
  const float s = kShotSwell;
  const float restY = f.restY;
  Entity* body = f.body;
  Entity* tongue = f.tongue;
  f.bodyTween->stop();
  f.tongueTween->stop();
  playIfPresent(TongueSound);
  *f.bodyTween = tween::resize(*body, Vec3(s, restY * s, s), kTongueOutSeconds).ease(Ease::Linear);
  *f.tongueTween = tween::resize(*tongue, Vec3(1.f, kTongueOut, 1.f), kTongueOutSeconds).ease(Ease::Linear);
  f.tongueTween->tieTo(*this).whenDone([this, red, body, tongue, restY] {
    Frog back = frog(red);
    *back.bodyTween = tween::resize(*body, Vec3(1.f, restY, 1.f), kTongueBackSeconds).ease(Ease::Linear);
    *back.tongueTween = tween::resize(*tongue, Vec3(1.f, 0.f, 1.f), kTongueBackSeconds).ease(Ease::Linear);
    back.tongueTween->tieTo(*this).whenDone([this, red] {
      Frog done = frog(red);
      done.mayShoot = true;
      done.turning = true;
    });
  });
}

// ---- the bot ---------------------------------------------------------------------------

// Every frame: a look along blue's facing. An insect in reach while the
// tongue is free is a decision, taken 0.05 s later; the next look comes
// 0.5 s after the decision.
void InsectCatchController::BotRaycasting() {
  if (!BluePlayerFrog || !isEnableBlueController || !isEnabledBot) return;
  const Transform& t = BluePlayerFrog->transform();
  const Vec2 from = t.position2();
  const Vec2 facing = -Vec2(t.up());
  QueryFilter filter;
  filter.layerMask = layerBit(insectLayer);
  auto hit = scene().system<PhysicsWorld>().raycast(from, facing, maxDistanceBot, filter);
  if (!hit || !hit->collider || !hit->collider->entity().getInParents<InsectCatchBeeMovement>()) return;
  isEnabledBot = false;
  callLater("ThrowBotTongue", kBotReaction, [this] { ThrowBotTongue(); });
}

// The decision: shoot unless this is a chance the bot lets go. A match won
// in the 0.05 s since the look takes no shot.
void InsectCatchController::ThrowBotTongue() {
  const float v = Rand::value();
  callLater("EnableBot", kBotLookAgain, [this] { EnableBot(); });
  if (v > BotMissProbability && playOn()) ThrowBlueRay();
}

void InsectCatchController::EnableBot() { isEnabledBot = true; }

}  // namespace duel
