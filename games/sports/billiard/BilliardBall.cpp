/*
 * Handles a ball reaching a pocket or hitting something. The first touch of a pocket scores if
 * play is on, then sends the ball shrinking into the hole. Scoring credits the ball's colour,
 * tells the turn manager when the side to move potted its own, and ends the game on the black.
 */
#include "games/sports/billiard/BilliardBall.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "games/sports/billiard/BilliardManager.h"
#include "games/sports/billiard/BilliardPocket.h"
#include "games/sports/billiard/BilliardTurnManager.h"

namespace duel {

void BilliardBall::onSensorBegin(Collider& other) {
  if (pocketed_ || !other.entity().get<BilliardPocket>()) return;
  pocketed_ = true;
  // Balls that drop after the frame is decided only fall; they change nothing.
  if (_billiardManager && _billiardManager->isBattleTime && !_billiardManager->isGameOver) Score();
  if (ballType != BallType::BlackBall) entity().destroy(kDestroyDelay);
  DropInto(other.entity());
}

void BilliardBall::Score() {
  BilliardManager& manager = *_billiardManager;
  if (ballType == BallType::RedBall) manager.AddRedPoint();
  if (ballType == BallType::BlueBall) manager.AddBluePoint();
  if (!_billiardTurnManager) return;
  BilliardTurnManager& turns = *_billiardTurnManager;
  const bool redToMove = turns.billiardTurn == BilliardTurn::RedTurn;
  if ((redToMove && ballType == BallType::RedBall) || (!redToMove && ballType == BallType::BlueBall))
    turns.ballPocketed = true;
  if (ballType != BallType::BlackBall) return;
  // The black ball: the side to move wins with its own balls down, loses without.
  const int own = redToMove ? manager.RedPoints : manager.BluePoints;
  // Red to move with enough points gives true == true, so red wins. Blue to move with enough gives
  // true == false, so blue wins; with too few, false == false hands it to red.
  const bool redWins = (own >= kPointsBeforeBlack) == redToMove;
  manager.isBattleTime = false;
  if (redWins)
    manager.RedWin();
  else
    manager.BlueWin();
}

void BilliardBall::DropInto(Entity& pocket) {
  // A static body is no longer moved by the physics, so the tweens below have the ball to
  // themselves.
  if (auto* rb = entity().get<Rigidbody>()) rb->setType(BodyType::Static);
  transform().setParent(&pocket.transform());
  tween::travel(entity(), pocket.transform().position(), kToPocketSeconds);
  const float scale = transform().localScale().x;
  tween::resize(entity(), 0.f, scale / kShrinkSpeed).ease(Ease::Linear);
  if (_billiardManager) _billiardManager->PlayBallPocketSound();
}

void BilliardBall::onContactBegin(const Contact& /*contact*/) {
  if (!pocketed_ && _billiardManager) _billiardManager->PlayBallHitSound();
}

}  // namespace duel
