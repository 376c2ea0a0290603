/*
 * Moves the goalkeeper between three places on its line, for a player's swipe or for the bot.
 * Swipes are read each frame and turned into a place by MoveGoalkeeper, while the bot's place
 * arrives ready made; both end in dive, which swaps the pictures and runs the hop. `canJump` holds
 * back a player's next jump until the last one lands, and the controller also clears and sets it
 * around a save and the reset.
 */
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"

#include <glm/geometric.hpp>

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"

namespace duel {

// The cut-off avoids dividing by zero and makes a plain tap a zero vector, which MoveGoalkeeper
// reads as the centre.
Vec2 PenaltyKicksGoalKeeper::unitOrZero(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : Vec2(0.f);
}

bool PenaltyKicksGoalKeeper::standsAt(const Ref<Entity>& place) const {
  if (!place) return false;
  // The limit is on the squared distance, so it allows about 0.00001 units: a keeper in mid-hop
  // stands at no place.
  const Vec3 d = transform().localPosition() - place->transform().localPosition();
  return glm::dot(d, d) < kAtPlaceSquared;
}

void PenaltyKicksGoalKeeper::HandleSwipeInput() {
  if (!_penaltyKicksManager || !_penaltyKicksController) return;
  const PenaltyKicksController& c = *_penaltyKicksController;
  const bool redKicks = c.ballKickTurn == BallKickTurn::RedTurn;
  // Against the bot, touches move the keeper only while blue kicks, when red is keeping.
  if (!_penaltyKicksManager->isBattleTime || !(_penaltyKicksManager->isPlayervsPlayer || !redKicks)) {
    finger_ = -1;
    return;
  }
  const Camera* cam = Camera::main(scene());
  if (!cam) return;
  // The keeper's half: the goal's end of the screen.
  const Side half = redKicks ? Side::Blue : Side::Red;
  for (const SideTouch& st : touchesBySide(scene(), *cam, PenaltyKicksController::kHalvesLine)) {
    if (st.side != half) continue;
    const Touch& t = st.touch;
    if (t.began()) {
      finger_ = t.fingerId;
      startTouchPosition = t.position;
    } else if (t.ended() && t.fingerId == finger_) {
      finger_ = -1;
      endTouchPositions = t.position;
      // There is no least length or time limit here, so even a slight sideways drift counts as a
      // swipe to that side.
      MoveGoalkeeper(unitOrZero(endTouchPositions - startTouchPosition));
    }
  }
}

void PenaltyKicksGoalKeeper::MoveGoalkeeper(Vec2 swipeDirection) {
  if (!_penaltyKicksController) return;
  const bool redKicks = _penaltyKicksController->ballKickTurn == BallKickTurn::RedTurn;
  Ref<Entity> place = centerPosition;  // a tap, or a swipe straight up or down
  if (swipeDirection.x != 0.f) {
    // The pitch is turned half round while blue kicks: the screen's right is its left.
    const bool toRight = (swipeDirection.x > 0.f) == redKicks;
    // One place at a time: from the left a swipe right reaches the centre, and another reaches the
    // right. Already on the right, the place is where it stands and nothing happens.
    if (toRight) place = standsAt(leftPosition) ? centerPosition : rightPosition;
    else place = standsAt(rightPosition) ? centerPosition : leftPosition;
  }
  if (!place || standsAt(place) || !canJump) return;
  canJump = false;
  dive(place->transform().localPosition(), kSwipeJumpSeconds, !redKicks, [this] { canJump = true; });
  if (_penaltyKicksManager) _penaltyKicksManager->PlayKeeperMoveSound();
}

// The bot keeps for blue, and with no landing callback its dive leaves `canJump` alone.
void PenaltyKicksGoalKeeper::MoveBotGoalKeeper(Vec3 targetPos) { dive(targetPos, kBotDiveSeconds, false, {}); }

// The diving picture of the keeping side, leaning the way it goes, one hop
// to the place, and the standing picture again on landing.
void PenaltyKicksGoalKeeper::dive(Vec3 to, float seconds, bool redKeeps, std::function<void()> landed) {
  SpriteRenderer* look = _penaltyKicksController ? _penaltyKicksController->goalKeeper.get() : nullptr;
  const auto& sprites = redKeeps ? GoalKeeperRedSprites : GoalKeeperBlueSprites;
  if (look) {
    look->setSprite(sprites[1]);
    look->flipX = to.x < transform().localPosition().x;
  }
  // Ends a hop still running, so that two tweens do not move the keeper at once.
  jump_.stop();
  jump_ = tween::hop(entity(), to, kJumpHeight, 1, seconds, Space::Local)
              .whenDone([this, redKeeps, landed = std::move(landed)] {
                if (SpriteRenderer* l = _penaltyKicksController ? _penaltyKicksController->goalKeeper.get() : nullptr) {
                  l->setSprite((redKeeps ? GoalKeeperRedSprites : GoalKeeperBlueSprites)[0]);
                  l->flipX = false;
                }
                if (landed) landed();
              });
}

}  // namespace duel
