#include "games/sports/pingpong/PingPongBall.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/sports/pingpong/PingPongBallTrigger.h"
#include "games/sports/pingpong/PingPongBot.h"
#include "games/sports/pingpong/PingPongManager.h"
#include "games/sports/pingpong/PingPongPlayer.h"
#include "games/sports/pingpong/PingPongTable.h"

namespace duel {

void PingPongBall::onCreated() { baseScale = myTrans().localScale(); }

void PingPongBall::onPhysicsStep() {
  if (isMoving) Fly(Clock::kFixedStep);
}

void PingPongBall::Fly(float dt) {
  myTrans().setPosition2(myTrans().position2() + direction * speed * multiplierFromPlayer * dt);
  if (!table) return;
  const Vec2 p = myTrans().position2();
  const float middle = table->transform().position().y;
  const bool overFarHalf = playerHit == Player::Player1 ? p.y > middle : p.y < middle;
  if (!overFarHalf) return;
  if (!gotFirstPos) {
    firstPos = myTrans().position();
    gotFirstPos = true;
    return;
  }
  if (tipDone || !InsideLandingArea(p)) return;
  // A soft shot (factor 1) lands as soon as it is over the landing area; a
  // harder one flies on to the far end, unless it goes wide of xRange.
  const float travelled = glm::length(p - Vec2(firstPos));
  if (travelled >= travelled * multiplierFromPlayer || std::abs(p.x) > xRange) Tip();
}

bool PingPongBall::InsideLandingArea(Vec2 p) const {
  const Ref<Collider>& area = playerHit == Player::Player1 ? table->player1Col : table->player2Col;
  if (!area) return false;
  const std::optional<Aabb> box = area->bounds();
  return box && box->contains(p);
}

void PingPongBall::Tip() {
  if (tipDone) return;
  tipDone = true;
  isColliding = true;
  time = 0.2f;
  Ref<PingPongBall> self(this);
  tween::resize(entity(), kBounceScale, time).whenDone([self] {
    if (self) self->ReverseScale();
  });
}

void PingPongBall::ReverseScale() {
  if (manager) manager->PlayImpact(impactHit, myTrans().position());
  tween::resize(entity(), baseScale, time);
}

void PingPongBall::ResetBall() {
  scene().system<TweenSystem>().stopTweensOf(entity());
  myTrans().setLocalScale(baseScale);
  isMoving = false;
  isColliding = true;
  gotFirstPos = false;
  tipDone = false;
}

void PingPongBall::Hit(Player side, float multiplier, Vec2 shot) {
  gotFirstPos = false;
  tipDone = false;
  isMoving = true;
  isColliding = false;
  playerHit = side;
  multiplierFromPlayer = multiplier;
  direction = shot;
}

// A paddle takes the ball while it rests for a serve, or once it has bounced
// on the paddle's own half; the side that hit it last cannot touch it again.
void PingPongBall::TryHit(Collider& other) {
  if (!isColliding) return;
  if (auto* paddle = other.entity().get<PingPongPlayer>(); paddle && paddle->isLive()) {
    if (isMoving && paddle->player == playerHit) return;
    Hit(paddle->player, paddle->multiplier, Vec2(paddle->ballDirection));
    paddle->HitImpact();
  } else if (auto* bot = other.entity().get<PingPongBot>(); bot && bot->isLive()) {
    if (isMoving && bot->player == playerHit) return;
    Hit(bot->player, bot->multiplier, Vec2(bot->ballDirection));
    bot->HitImpact();
  }
}

void PingPongBall::Score() {
  if (!isMoving || !manager || manager->isCompleted) return;  // the result stands once a side has won
  const Player scorer = playerHit;
  isMoving = false;
  manager->ResetBall();
  if (scorer == Player::Player1) manager->GiveScorePlayer1();
  else manager->GiveScorePlayer2();
}

void PingPongBall::onSensorBegin(Collider& other) {
  if (other.entity().get<PingPongBallTrigger>()) {
    Score();
    return;
  }
  TryHit(other);
}

// The ball may bounce while a paddle already covers it: that paddle hits it then.
void PingPongBall::onSensorStay(Collider& other) { TryHit(other); }

void PingPongBall::onSensorEnd(Collider& other) {
  if (isMoving && !tipDone && table && table->edgeCol && &other == table->edgeCol.get()) Tip();
}

}  // namespace duel
