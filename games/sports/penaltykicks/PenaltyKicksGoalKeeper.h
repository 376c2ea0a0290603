#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class Entity;
class PenaltyKicksController;
class PenaltyKicksManager;

// The goalkeeper on its line: the keeping side swipes left or right in its
// own half to jump one place along the line (left, centre, right), a tap
// sends it to the centre. The bot's dives come through MoveBotGoalKeeper.
// The three places are markers on the pitch beside the keeper, so they turn
// with it; "left" and "right" are the pitch's own, as red sees it unturned.
class PenaltyKicksGoalKeeper : public Component {
 public:
  // A swipe's jump, and the bot's longer dive; both one hop this high.
  static constexpr float kSwipeJumpSeconds = 0.125f;
  static constexpr float kBotDiveSeconds = 0.3f;
  static constexpr float kJumpHeight = 0.5f;
  // Standing at a place: the keeper's position is the marker's.
  static constexpr float kAtPlaceSquared = 1e-10f;

  Ref<PenaltyKicksManager> _penaltyKicksManager;
  Ref<PenaltyKicksController> _penaltyKicksController;
  bool canJump = true;
  Ref<Entity> leftPosition, centerPosition, rightPosition;
  Vec2 startTouchPosition{0.f}, endTouchPositions{0.f};
  // Index 0 standing, index 1 diving.
  std::array<Sprite, 2> GoalKeeperRedSprites, GoalKeeperBlueSprites;

  void HandleSwipeInput();
  void MoveGoalkeeper(Vec2 swipeDirection);
  // A dive to a point on the pitch (local to it, as the places are).
  void MoveBotGoalKeeper(Vec3 targetPos);

  bool standsAt(const Ref<Entity>& place) const;
  // The unit vector of v, or zero for a vector too short to have a direction.
  static Vec2 unitOrZero(Vec2 v);

  void onFrame() override { HandleSwipeInput(); }

 private:
  void dive(Vec3 to, float seconds, bool redKeeps, std::function<void()> landed);

  int finger_ = -1;  // the finger whose swipe is being read
  TweenRef jump_;
};

}  // namespace duel
