/*
 * Runs one penalty after another as a chain of timed steps. A swipe or the bot's choice picks a
 * target, MoveBall starts the flight and onPhysicsStep carries the ball there. The outcome comes
 * from the ball's sensor during the flight or from CheckBallCollision after it, and TakeOutcome
 * lets one of them through. That outcome starts ChangeParentSide, which switches the turn, rotates
 * the pitch and ends in ResetBallAndKeeper. `canShoot` is false from the kick until that reset is
 * done, which keeps a second kick from starting in between.
 */
#include "games/sports/penaltykicks/PenaltyKicksController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"
#include "shell/GameManager.h"
#include "shell/TurnBanner.h"

namespace duel {

namespace {
// The bot's strength by difficulty (Easy, Medium, Hard).
constexpr float kKeeperSave[] = {0.5f, 0.7f, 0.9f};
constexpr float kKickerMiss[] = {0.6f, 0.3f, 0.15f};

// Keeper places count from 0 to 2, unlike the targets: there 1, 2 and 3 match left, centre and
// right, and the bot uses 0 and 4 for its wide kicks.
enum Place { kLeft = 0, kCentre = 1, kRight = 2 };
}  // namespace

// Without a manager this is false, so no bot role runs.
bool PenaltyKicksController::vsBot() const {
  return _penaltyKicksManager && !_penaltyKicksManager->isPlayervsPlayer;
}

void PenaltyKicksController::SetLevelDifficultyFunc() {
  // The clamp keeps the index inside the three-entry tables: a status of 5 reads as 2, giving 0.9
  // for saves and 0.15 for misses.
  const int d = std::clamp(GameManager::Instance().DifficultyStatus, 0, 2);
  BotKeeperSaveProbability = kKeeperSave[d];
  BotBallMissProbability = kKickerMiss[d];
}

// ---- the kicker's swipe ------------------------------------------------------------

void PenaltyKicksController::HandleSwipeInput() {
  const bool redKicks = ballKickTurn == BallKickTurn::RedTurn;
  if (!_penaltyKicksManager || !canShoot || !_penaltyKicksManager->isBattleTime ||
      !(_penaltyKicksManager->isPlayervsPlayer || redKicks)) {
    // Forgetting the finger means a touch already down when kicking opens does not count; the
    // swipe has to begin afresh. Against the bot this branch also shuts touches out of blue's
    // kicks.
    finger_ = -1;
    return;
  }
  const Camera* cam = Camera::main(scene());
  if (!cam) return;
  const float now = static_cast<float>(gameClock().sceneTime);
  // The kicker's half: the end the ball is kicked from.
  const Side half = redKicks ? Side::Red : Side::Blue;
  for (const SideTouch& st : touchesBySide(scene(), *cam, kHalvesLine)) {
    if (st.side != half) continue;
    const Touch& t = st.touch;
    if (t.began()) {
      // A second finger put down in the same half takes the swipe over, and the first is ignored
      // from then on.
      finger_ = t.fingerId;
      startTouchPositions = t.position;
      currentTouchPosition = t.position;
      startTimes = now;
      continue;
    }
    if (t.fingerId != finger_) continue;
    if (redKicks && !t.ended()) {
      // Red's kick goes off in mid-swipe, as soon as the swipe is long enough.
      currentTouchPosition = t.position;
      // Both limits must hold at once: with the defaults, a pull of 60 across and 80 up is 100
      // long and passes the 80 needed, but only within 1 second of touching down. A finger held
      // longer than that cannot kick until it lifts and starts again.
      if (glm::distance(currentTouchPosition, startTouchPositions) >= minSwipeDistance &&
          now - startTimes <= maxSwipeTime) {
        finger_ = -1;
        kick(currentTouchPosition - startTouchPositions);
        return;
      }
    } else if (!redKicks && t.ended()) {
      // Blue's goes off when the finger lifts.
      finger_ = -1;
      endTouchPositions = t.position;
      endTimes = now;
      if (glm::distance(endTouchPositions, startTouchPositions) >= minSwipeDistance &&
          endTimes - startTimes <= maxSwipeTime) {
        kick(endTouchPositions - startTouchPositions);
        return;
      }
    } else if (t.ended()) {
      // Red's finger lifted before the swipe was long enough: no kick, and the ball stays ready.
      finger_ = -1;
    }
  }
}

// Only the direction of the swipe matters: its length is normalised away, and the ball flies at
// `moveSpeed` whatever the pull. With no target found nothing changes, so the kicker can try
// again.
void PenaltyKicksController::kick(Vec2 swipe) {
  Entity* target = GetClosestTargetPosition(PenaltyKicksGoalKeeper::unitOrZero(swipe));
  if (target) MoveBallToPosition(target);
}

// The target whose aiming marker lies most nearly in the swipe's direction
// as seen from the ball; a tie keeps the lower index.
Entity* PenaltyKicksController::GetClosestTargetPosition(Vec2 swipeDirection) const {
  if (!ball || targetPositions.empty()) return nullptr;
  const Vec2 from = ball->transform().position2();
  int best = -1;
  float bestDot = 0.f;
  for (std::size_t i = 0; i < targetPositions.size(); ++i) {
    // The direction is measured to the touch marker, but the ball is sent to the target with the
    // same index. Index 0, and any index beyond the touch list, is measured to the target itself.
    const Ref<Entity>& aim = i == 0 || i >= touchTargetPositions.size() ? targetPositions[i] : touchTargetPositions[i];
    if (!aim || !targetPositions[i]) continue;
    // Both vectors have unit length, so the dot product ranks by angle alone: for a swipe of (0,
    // 1), a marker straight ahead scores 1 and one towards (0.6, 0.8) scores 0.8.
    const float d = glm::dot(PenaltyKicksGoalKeeper::unitOrZero(aim->transform().position2() - from), swipeDirection);
    // The test on `best` lets the first usable marker in even with a negative score, so a swipe
    // away from the goal still finds a target.
    if (best < 0 || d > bestDot) {
      best = static_cast<int>(i);
      bestDot = d;
    }
  }
  return best < 0 ? nullptr : targetPositions[static_cast<std::size_t>(best)].get();
}

void PenaltyKicksController::MoveBallToPosition(Entity* target) {
  if (!target) return;
  // Stays -1 for an entity that is not in the list; BotKeeperPlace then treats it like a wide
  // target.
  lastTarget_ = -1;
  for (std::size_t i = 0; i < targetPositions.size(); ++i)
    if (targetPositions[i].get() == target) lastTarget_ = static_cast<int>(i);
  if (vsBot() && ballKickTurn == BallKickTurn::RedTurn) {
    const Ref<Entity> place = keeperPlace(BotKeeperPlace(lastTarget_));
    if (place) {
      // Kept in local space because the dive hops within the pitch, and in a member because the
      // delayed call reads it later. The place is settled at the moment of the kick; just the
      // movement waits.
      botTargetPos = place->transform().localPosition();
      callLater("MoveBotGoalKeeper", kBotKeeperWait, [this] { MoveBotGoalKeeper(); });
    }
  }
  MoveBall(target->transform().position2());
}

// ---- the flight -----------------------------------------------------------------------

void PenaltyKicksController::MoveBall(Vec2 targetPosition) {
  if (!ball) return;
  if (_penaltyKicksManager) _penaltyKicksManager->PlayKickSound();
  // Given back in ResetBallAndKeeper once the ball is on the spot, so swipes and the bot's kick
  // are refused until then.
  canShoot = false;
  // Must be cleared for each kick, or TakeOutcome would refuse everything the new flight meets.
  outcome_ = Outcome::None;
  ++kicks_;
  ball->transform().setLocalScale(Vec3(1.f));
  tween::resize(*ball, kFlightScale, kShrinkSeconds).delay(kShrinkDelay);
  startPosition = ball->transform().position2();
  flightTarget_ = targetPosition;
  journeyLength = glm::distance(startPosition, targetPosition);
  startTime = static_cast<float>(gameClock().sceneTime);
  fractionOfJourney = 0.f;
  flightTime_ = 0.f;
  flying_ = true;
  if (kicker) tween::travel(kicker->entity(), kicker->entity().transform().localPosition() + Vec3(0.f, 0.25f, 0.f),
                            0.08f, Space::Local).loop(2, LoopKind::OutAndBack);
}

// The ball moves in the fixed steps, so the keeper's and the posts'
// triggers hear of every ball that crosses them, however long a frame is.
void PenaltyKicksController::onPhysicsStep() {
  if (!flying_ || !ball) return;
  flightTime_ += Clock::kFixedStep;
  // Constant speed over the straight distance: at speed 10, a target 8 units away is half reached
  // after 0.4 seconds and reached after 0.8. A target on the ball's own position counts as reached
  // at once, which avoids dividing by zero.
  fractionOfJourney = journeyLength > 0.f ? flightTime_ * moveSpeed / journeyLength : 1.f;
  // The last step may overshoot, say to 1.03; clamped to 1, the ball ends on the target with the
  // arc back at zero. At 0.5 the arc is at its highest, one unit.
  const float f = std::clamp(fractionOfJourney, 0.f, 1.f);
  // The ball bows back towards the kicker's end in mid-flight: up in the air, seen from above.
  arcHeight = std::sin(std::numbers::pi_v<float> * f);
  if (ballKickTurn == BallKickTurn::RedTurn) arcHeight = -arcHeight;
  const Vec2 at = startPosition + (flightTarget_ - startPosition) * f + Vec2(0.f, arcHeight);
  ball->transform().setPosition(Vec3(at, 0.f));
  if (fractionOfJourney < 1.f) return;
  // From here PenaltyKicksBall ignores contacts, and the flight cannot finish twice. If the ball
  // already went wide on the way, the delayed check finds that outcome and does nothing.
  flying_ = false;
  setTrail(false);
  callLater("CheckBallCollision", kCheckWait, [this] { CheckBallCollision(); });
}

// ---- what the kick came to -----------------------------------------------------------------

bool PenaltyKicksController::TakeOutcome(Outcome o) {
  // The outcome stays taken until MoveBall clears it, so late contacts and checks between kicks
  // are refused too.
  if (outcome_ != Outcome::None) return false;
  outcome_ = o;
  if (o != Outcome::Goal && Pole)
    if (auto* box = Pole->get<BoxCollider>()) box->setEnabled(false);  // nothing scores until the next kick
  return true;
}

// Runs once the ball has come to rest at its target, and decides between a goal and nothing. A
// save stops the flight before this is scheduled.
void PenaltyKicksController::CheckBallCollision() {
  if (!ball || outcome_ != Outcome::None) return;
  auto& world = scene().system<PhysicsWorld>();
  for (Collider* c : world.overlapCircle(ball->transform().position2(), kGoalReach)) {
    // The name is tested first, so a collider other than the pole does not use up the outcome.
    if (c->entity().name != "pole" || !TakeOutcome(Outcome::Goal)) continue;
    setBallCollider(false);
    // The turn switches a second later, so `ballKickTurn` below still names the side that kicked
    // and the point goes to it.
    ChangeParentSide();
    if (_penaltyKicksManager) {
      if (ballKickTurn == BallKickTurn::BlueTurn) _penaltyKicksManager->AddBluePoint();
      else _penaltyKicksManager->AddRedPoint();
    }
    setBallOrders(kBallInNetOrder, kBallShadowInNetOrder);
    return;
  }
  // The ball stopped short of everything: the kick is over all the same.
  if (TakeOutcome(Outcome::Nothing)) {
    // Needed here as well: without the turn change nothing would reset the ball, and `canShoot`
    // would stay false.
    ChangeParentSide();
    if (_penaltyKicksManager) _penaltyKicksManager->PlayWhistleSound();
  }
}

void PenaltyKicksController::GoalKeeperHittedBall() {
  if (HitParticles && ball) {
    HitParticles->entity().transform().setPosition(ball->transform().position());
    HitParticles->play();
  }
  // Stopping the flight here also means CheckBallCollision is not scheduled for this kick, so the
  // save has to start the turn change itself.
  flying_ = false;
  ChangeParentSide();
  if (_penaltyKicksManager) _penaltyKicksManager->PlayCrowdSound();
  if (!ball || !ballKeeperHitPosition) return;
  // Moves along the pitch's Y alone, so the ball drops from the spot where it was met, not onto
  // the marker.
  tween::travelAxis(*ball, Axis::Y, ballKeeperHitPosition->transform().localPosition().y, kSaveDropSeconds, Space::Local)
      .ease(Ease::QuadOut)
      .tieTo(*this)
      .whenDone([this] {
        // Set at the end of the drop because a jump under way at the save sets `canJump` back to
        // true on landing, 0.125 seconds after it began.
        if (_penaltyKicksGoalKeeper) _penaltyKicksGoalKeeper->canJump = false;
        setTrail(false);
        if (_penaltyKicksManager) _penaltyKicksManager->PlayWhistleSound();
      });
}

// Unlike a save, this leaves the ball flying on to its target.
void PenaltyKicksController::BallWentWide() {
  ChangeParentSide();
  if (_penaltyKicksManager) _penaltyKicksManager->PlayWhistleSound();
}

// ---- between kicks ------------------------------------------------------------------------

void PenaltyKicksController::ChangeParentSide() {
  callLater("changeParentSideWait", kTurnChangeWait, [this] { changeParentSideWait(); });
}

// Counted from this switch, the pitch turns from 1 to 2 seconds, the kits change at 1.5, and the
// ball's return takes until 3, when the next kick opens.
void PenaltyKicksController::changeParentSideWait() {
  ballKickTurn = ballKickTurn == BallKickTurn::RedTurn ? BallKickTurn::BlueTurn : BallKickTurn::RedTurn;
  const bool blueKicks = ballKickTurn == BallKickTurn::BlueTurn;
  callLater("ChangeSprite", kSpriteChangeWait, [this] { ChangeSprite(); });
  if (ParentObj) {
    // Always the same way round: 0 to 180, then on to a full turn, which is 0 again.
    const float to = blueKicks ? 180.f : 360.f;
    tween::turn(*ParentObj, {0.f, 0.f, to}, kPitchTurnSeconds, Turn::Absolute, Space::Local)
        .ease(Ease::Linear)
        .delay(kPitchTurnDelay)
        .tieTo(*this)
        .whenDone([this, to] {
          if (to >= 360.f && ParentObj) ParentObj->transform().setLocalEuler(Vec3(0.f));
          ResetBallAndKeeper();
        });
  }
  // The wait of 5 seconds must stay longer than the 3 the turn and reset take: MoveBotBall gives
  // up without a retry if `canShoot` is still false.
  if (vsBot() && blueKicks) callLater("MoveBotBall", kBotKickWait, [this] { MoveBotBall(); });
}

void PenaltyKicksController::ChangeSprite() {
  const bool blueKicks = ballKickTurn == BallKickTurn::BlueTurn;
  if (goalKeeper) {
    // The keeper wears the kit of the side that is not kicking.
    goalKeeper->setSprite(blueKicks ? GoalKeeperRedSprite : GoalKeeperBlueSprite);
    goalKeeper->flipX = false;
  }
  if (kicker) kicker->setSprite(blueKicks ? KickerBlueSprite : KickerRedSprite);
}

void PenaltyKicksController::ResetBallAndKeeper() {
  if (_penaltyKicksGoalKeeper)
    tween::travelAxis(_penaltyKicksGoalKeeper->entity(), Axis::X, 0.f, kReturnSeconds, Space::Local);
  // Without the ball or its marker the kick is not opened again.
  if (!ball || !ballSpawnPosition) return;
  tween::resize(*ball, 1.f, kReturnSeconds);
  tween::travel(*ball, ballSpawnPosition->transform().localPosition(), kReturnSeconds, Space::Local)
      .tieTo(*this)
      .whenDone([this] {
        // Undoes what the last kick left behind: the trail off, the ball's collider off after a
        // goal or save, the pole's box off after anything but a goal, and the ball drawn behind
        // the net. Waiting until the ball has arrived keeps the roll back from drawing a trail.
        canShoot = true;
        if (_penaltyKicksGoalKeeper) _penaltyKicksGoalKeeper->canJump = true;
        setTrail(true);
        setBallCollider(true);
        if (Pole)
          if (auto* box = Pole->get<BoxCollider>()) box->setEnabled(true);
        setBallOrders(kBallOrder, kBallShadowOrder);
        ShowKickBanner();
      });
}

void PenaltyKicksController::ShowKickBanner() {
  if (!_penaltyKicksManager || _penaltyKicksManager->winSequenceStarted()) return;
  const bool red = ballKickTurn == BallKickTurn::RedTurn;
  const Ref<Entity>& shownObj = red ? RedKicksBanner : BlueKicksBanner;
  const Ref<Entity>& otherObj = red ? BlueKicksBanner : RedKicksBanner;
  UiImage* shown = shownObj ? shownObj->get<UiImage>() : nullptr;
  UiImage* other = otherObj ? otherObj->get<UiImage>() : nullptr;
  if (shown) TurnBanner::pop(*shown, other);
}

// ---- the bot ---------------------------------------------------------------------------------

Ref<Entity> PenaltyKicksController::keeperPlace(int index) const {
  // An index that is neither left nor right falls back to the centre.
  return index == kLeft ? goalKeeperLeftPos : index == kRight ? goalKeeperRightPos : goalKeeperCenterPos;
}

int PenaltyKicksController::BotKeeperPlace(int index) {
  // On Medium, 0.7, a draw of 0.6 reads the kick and 0.8 guesses. A wide target, 0 or 4, brings
  // the keeper to the centre either way.
  if (Rand::value() <= BotKeeperSaveProbability) {
    // Reads the kick.
    return index == 1 ? kLeft : index == 3 ? kRight : kCentre;
  }
  // Guesses wrong.
  if (index != 2) return kCentre;
  r = Rand::range(0, 2);
  return r == 0 ? kLeft : kRight;
}

int PenaltyKicksController::BotKickTarget() {
  const PenaltyKicksGoalKeeper* keeper = _penaltyKicksGoalKeeper.get();
  const bool atCentre = keeper && keeper->standsAt(goalKeeperCenterPos);
  // With both flags false the keeper is taken to be on the right, which also covers one caught
  // between places or none at all.
  const bool atLeft = keeper && keeper->standsAt(goalKeeperLeftPos);
  if (BotBallMissProbability > Rand::value()) {
    // A poor kick: wide, or straight at the keeper.
    rand = Rand::range(0, 3);
    if (rand == 0) return 0;
    if (rand == 1) return 4;
    // Targets 1, 2 and 3 lie at the keeper's left, centre and right places, so this picks the one
    // it is covering.
    return atCentre ? 2 : atLeft ? 1 : 3;
  }
  // Away from the keeper.
  rand = Rand::range(0, 2);
  // Each branch leaves out the covered target: with the keeper on the left, the choice is between
  // 2 and 3.
  if (atCentre) return rand == 0 ? 1 : 3;
  if (atLeft) return rand == 0 ? 2 : 3;
  return rand == 0 ? 1 : 2;
}

void PenaltyKicksController::MoveBotGoalKeeper() {
  if (_penaltyKicksGoalKeeper) _penaltyKicksGoalKeeper->MoveBotGoalKeeper(botTargetPos);
}

// The bot's kick: only while the match is on and the ball waits on the spot.
void PenaltyKicksController::MoveBotBall() {
  if (!_penaltyKicksManager || !_penaltyKicksManager->isBattleTime || !canShoot ||
      ballKickTurn != BallKickTurn::BlueTurn)
    return;
  const int target = BotKickTarget();
  if (target < static_cast<int>(targetPositions.size())) MoveBallToPosition(targetPositions[static_cast<std::size_t>(target)].get());
}

// ---- the ball's pieces ---------------------------------------------------------------------

void PenaltyKicksController::setBallOrders(int front, int shadow) {
  if (!ball) return;
  if (auto* r = ball->get<SpriteRenderer>()) r->orderInLayer = front;
  // Any child with a sprite is treated as the shadow, so another picture hung on the ball would
  // take this order too.
  for (Transform* child : ball->transform().children())
    if (auto* r = child->entity().get<SpriteRenderer>()) r->orderInLayer = shadow;
}

void PenaltyKicksController::setBallCollider(bool on) {
  if (!ball) return;
  if (auto* c = ball->get<Collider>()) c->setEnabled(on);
}

void PenaltyKicksController::setTrail(bool on) {
  if (!ball) return;
  if (auto* t = ball->get<TrailRenderer>()) {
    // Emptied before it emits again, so the new kick's trail does not start with points from the
    // last one.
    if (on) t->clear();
    t->emitting = on;
  }
}

}  // namespace duel
