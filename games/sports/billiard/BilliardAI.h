#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

class BilliardCue;
class BilliardManager;

// The blue bot. Easy strikes the cue ball any way at all; Medium and Hard
// strike it straight at the listed ball nearest to a pocket, or at the black
// ball once blue has seven points.
class BilliardAI : public Component {
 public:
  static constexpr float kThinkSeconds = 2.f;
  static constexpr float kMinPower = 2.f;
  static constexpr float kMaxPower = 3.f;
  static constexpr float kAfterShotSeconds = 0.1f;
  static constexpr float kNoDirection = 1e-5f;
  static constexpr int kPointsBeforeBlack = 7;

  Ref<BilliardManager> _billiardManager;
  Ref<BilliardCue> cue;
  Ref<Entity> cueBall, blackBall;
  std::vector<Ref<Entity>> balls;  // the balls Medium and Hard may aim at
  std::vector<Ref<Entity>> pockets;
  Vec2 directionToHit{0.f};
  float powerToApply = 0.f;
  Ref<Entity> targetBall, nearestBall;
  float minDistance = 0.f, distanceTemp = 0.f;

  void MakeMove();
  Sequence moveEasyWait();
  Sequence moveHardWait();
  Ref<Entity> FindNearestBall();
  Sequence ExecuteShot(Vec2 direction, float power);

 private:
  // While the bot thinks: true once play is on again, false when the frame is decided.
  Sequence WaitForPlay(bool& playOn);
  bool IsOnTable(const Ref<Entity>& ball) const;
  static Vec2 RandomDirection();

  SequenceId move_ = 0;
};

}  // namespace duel
