#include "games/arena/snakeeat/Snake.h"

#include <algorithm>

#include "common/pool/ObjectPoolManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "games/arena/snakeeat/SnakeBall.h"
#include "games/arena/snakeeat/SnakeBallSpawner.h"
#include "games/arena/snakeeat/SnakeEatManager.h"
#include "games/arena/snakeeat/SnakeScorePopup.h"

namespace duel {

namespace {

// The pop-up pool for a bite: a gain or a loss on the biting side.
ObjectPoolController* popupPool(Player side, bool gain) {
  ObjectPoolManager* pools = ObjectPoolManager::inst.get();
  if (!pools) return nullptr;
  if (side == Player::Player1) return (gain ? pools->p1Score : pools->p1ScoreReduce).get();
  return (gain ? pools->p2Score : pools->p2ScoreReduce).get();
}

}  // namespace

void Snake::onFirstFrame() { SetInDefault(); }

void Snake::SetInDefault() {
  if (!defaultPoint) return;
  Vec3 rest = defaultPoint->transform().position();
  transform().setPosition(rest);
  targetPos = rest + Vec3(0.f, yOffset * towardsMiddle(), 0.f);
  if (eatPart) eatPart->transform().setPosition(targetPos);
  if (tongue && !tongueRestKnown_) {
    tongueRest_ = tongue->transform().localPosition();
    tongueRestKnown_ = true;
  }
  SetMouthOpen(false);
}

void Snake::Eat() {
  if (isEating || !entity().activeInHierarchy()) return;
  isEating = true;
  runSequence(Lunge());
}

Sequence Snake::Lunge() {
  // 1. The head goes solid-less and opens its mouth on the way out.
  SetMouthOpen(true);
  MoveHeadTo(targetPos);
  co_await wait(kStepWait);
  // 2. The tongue flicks out towards the middle.
  TongueOut();
  co_await wait(kStepWait);
  // 3. The bite: the effect, the sound, and the head goes home.
  if (eatPart) eatPart->setActive(true);
  if (manager) manager->PlayEat();
  if (defaultPoint) MoveHeadTo(defaultPoint->transform().position());
  co_await wait(kStepWait);
  // 4. The tongue comes back in.
  TongueHome();
  co_await wait(kStepWait);
  // 5. Solid again, mouth shut, ready for the next lunge.
  SetMouthOpen(false);
  isEating = false;
  co_await nextFrame();
}

void Snake::SetMouthOpen(bool open) {
  if (collider) collider->setEnabled(!open);
  if (trigger) trigger->setEnabled(open);
}

void Snake::MoveHeadTo(Vec3 position) {
  // A move still finishing lands first, so the head always ends where it is sent.
  headMove_.stop(true);
  headMove_ = tween::travel(entity(), position, kMoveSeconds);
}

void Snake::TongueOut() {
  if (side() == Player::Player1) MoveTongueUp();
  else MoveTongueDown();
}

void Snake::TongueHome() {
  if (side() == Player::Player1) MoveTongueDown();
  else MoveTongueUp();
}

void Snake::MoveTongueUp() {
  float out = tongueRest_.y + kTongueReach * towardsMiddle();
  MoveTongueTo(std::max(tongueRest_.y, out));
}

void Snake::MoveTongueDown() {
  float out = tongueRest_.y + kTongueReach * towardsMiddle();
  MoveTongueTo(std::min(tongueRest_.y, out));
}

void Snake::MoveTongueTo(float localY) {
  if (!tongue) return;
  // The two places are fixed from the rest position, never from wherever the
  // tongue happens to be, so lunge after lunge it comes home exactly.
  tongueMove_.stop(true);
  tongueMove_ = tween::travelAxis(*tongue, Axis::Y, localY, kMoveSeconds, Space::Local).tieTo(*this);
}

void Snake::onSensorBegin(Collider& other) {
  SnakeBall* ball = other.entity().get<SnakeBall>();
  // A ball eaten a moment ago is already on its way back; once the match is
  // decided the mouths take nothing more, so the score under the win panel stands.
  if (!ball || !ball->entity().activeSelf() || !manager || manager->isCompleted) return;
  if (!trigger || !trigger->isLive()) return;

  const Player eater = side();
  const bool own = ball->player == eater;
  if (own) manager->GiveScorePlayer(eater);
  else manager->RemoveScorePlayer(eater);

  ShowPopup(ball->transform().position().x, eater, own);

  ball->entity().setActive(false);
  manager->PlayBallPop();
  if (ball->spawner) ball->spawner->RespawnBall(ball);
}

void Snake::ShowPopup(float x, Player eater, bool gain) {
  ObjectPoolController* pool = popupPool(eater, gain);
  if (!pool) return;
  // Above the ball that was eaten, ahead of the snout, in a spot of its own.
  const Vec3 at(x, targetPos.y + popupAhead * towardsMiddle(), 0.f);
  try {
    PoolObjectType* shown = pool->Spawn(at);
    if (auto* popup = shown ? shown->entity().get<SnakeScorePopup>() : nullptr)
      if (const Camera* cam = Camera::main(scene())) popup->MakeRoom(cam->halfWidth());
  } catch (const PoolNotReadyError& e) {
    // The bite counts all the same; only its pop-up is missing.
    DebugLog::write(std::string("SnakeEat: no score pop-up: ") + e.what());
  }
}

}  // namespace duel
