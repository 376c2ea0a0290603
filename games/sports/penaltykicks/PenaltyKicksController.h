#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "games/sports/penaltykicks/BallKickTurn.h"

namespace duel {

class BoxCollider;
class Camera;
class Entity;
class ParticleSystem;
class PenaltyKicksGoalKeeper;
class PenaltyKicksManager;
class SpriteRenderer;
class TrailRenderer;

// The shoot-out itself: whose kick it is, the kicker's swipe, the ball's
// arcing flight to the target nearest the swipe, what the kick ended in
// (a goal, a save, wide, or nothing), the half turn of the pitch between
// kicks and both of the bot's roles. Every marker and collider it moves or
// reads is on the pitch (`ParentObj`), so all of it turns together.
class PenaltyKicksController : public Component {
 public:
  // Touches above this world height are in blue's half, below it in red's.
  static constexpr float kHalvesLine = 0.42f;
  // A finished flight looks this far around the ball for the goal.
  static constexpr float kGoalReach = 0.5f;
  // The ball's two pictures in front of everything, and behind the net once in it.
  static constexpr int kBallOrder = 5, kBallShadowOrder = 4;
  static constexpr int kBallInNetOrder = -1, kBallShadowInNetOrder = -2;
  static constexpr float kFlightScale = 0.8f;  // the ball's size high in the air, far from the eye
  static constexpr float kShrinkDelay = 0.2f, kShrinkSeconds = 0.2f;
  // The kick cycle's steps.
  static constexpr float kTurnChangeWait = 1.f;   // outcome to the switched turn
  static constexpr float kSpriteChangeWait = 1.5f;  // switched turn to the keeper's new colours: mid-turn
  static constexpr float kPitchTurnDelay = 1.f, kPitchTurnSeconds = 1.f;
  static constexpr float kReturnSeconds = 1.f;      // ball back on the spot, keeper back in the middle
  static constexpr float kSaveDropSeconds = 0.5f;   // a saved ball rolling out in front of the keeper
  static constexpr float kBotKickWait = 5.f;        // the bot kicker's wait from the switched turn
  static constexpr float kBotKeeperWait = 0.15f;    // the bot keeper's reaction to a red kick
  static constexpr float kCheckWait = 0.5f;         // flight's end to the look for the goal

  // What one kick came to; a kick has one, however many things the ball meets.
  enum class Outcome { None, Goal, Save, Wide, Nothing };

  Ref<PenaltyKicksManager> _penaltyKicksManager;
  BallKickTurn ballKickTurn = BallKickTurn::RedTurn;
  Ref<PenaltyKicksGoalKeeper> _penaltyKicksGoalKeeper;
  Ref<SpriteRenderer> goalKeeper;
  Ref<Entity> goalKeeperLeftPos, goalKeeperCenterPos, goalKeeperRightPos;
  Sprite GoalKeeperRedSprite, GoalKeeperBlueSprite;
  Ref<ParticleSystem> HitParticles;
  Ref<Entity> ParentObj, ball;
  Ref<Entity> ballSpawnPosition, ballKeeperHitPosition;
  std::vector<Ref<Entity>> targetPositions, touchTargetPositions;
  float moveSpeed = 10.f;
  bool canShoot = true;
  Vec2 startTouchPositions{0.f}, endTouchPositions{0.f}, currentTouchPosition{0.f};
  float startTimes = 0.f, endTimes = 0.f;
  float minSwipeDistance = 80.f;
  float maxSwipeTime = 1.f;
  Ref<Entity> Pole;
  float BotKeeperSaveProbability = 1.f;
  float BotBallMissProbability = 0.2f;
  int r = 0;
  Vec3 botTargetPos{0.f};
  int rand = 0;
  float arcHeight = 0.f;
  Vec2 startPosition{0.f};
  float journeyLength = 0.f, startTime = 0.f, fractionOfJourney = 0.f;

  // Our own scene pieces: the kicker behind the ball in the kicking side's
  // colours, and the "whose kick" banners.
  Ref<SpriteRenderer> kicker;
  Sprite KickerRedSprite, KickerBlueSprite;
  Ref<Entity> RedKicksBanner, BlueKicksBanner;

  void HandleSwipeInput();
  Entity* GetClosestTargetPosition(Vec2 swipeDirection) const;
  void MoveBallToPosition(Entity* target);
  void MoveBall(Vec2 targetPosition);
  void CheckBallCollision();
  void MoveBotGoalKeeper();
  void MoveBotBall();
  void GoalKeeperHittedBall();
  void BallWentWide();
  void ChangeParentSide();
  void changeParentSideWait();
  void ChangeSprite();
  void ResetBallAndKeeper();
  void SetLevelDifficultyFunc();

  // The bot keeper's place for a kick to target `index` (0 left … 2 right),
  // and the bot kicker's target against the keeper where it stands.
  int BotKeeperPlace(int index);
  int BotKickTarget();

  // Takes the outcome of the kick in flight: true for the first one only.
  bool TakeOutcome(Outcome o);
  Outcome outcome() const { return outcome_; }
  bool isFlying() const { return flying_; }
  int kicks() const { return kicks_; }
  int lastTarget() const { return lastTarget_; }
  bool vsBot() const;

  // Pops the banner of the side to kick (not once the match is won).
  void ShowKickBanner();

  void onFrame() override { HandleSwipeInput(); }
  void onPhysicsStep() override;

 private:
  void kick(Vec2 swipe);
  void setBallOrders(int ball, int shadow);
  void setBallCollider(bool on);
  void setTrail(bool on);
  Ref<Entity> keeperPlace(int index) const;

  bool flying_ = false;
  float flightTime_ = 0.f;
  Vec2 flightTarget_{0.f};
  Outcome outcome_ = Outcome::None;
  int finger_ = -1;
  int kicks_ = 0;
  int lastTarget_ = -1;
};

}  // namespace duel
