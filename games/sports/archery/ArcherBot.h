#pragma once
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "games/sports/archery/ArcherBow.h"
#include "shell/GameModes.h"

namespace duel {

// Blue's archer in Player vs Bot. Every frame it picks an aiming point by
// its difficulty (a random one, a deliberate miss far to the side, or the
// point with most targets around it) and a wait; when the wait is over it
// turns its bow one step towards the point, and shoots once the bow is
// lined up with a point it chose. If it has not shot for kForcedShot
// seconds it shoots wherever it points.
class ArcherBot : public ArcherBow {
 public:
  Difficulty difficulty = Difficulty::Medium;
  float rotSpeed = 5.f;  // the share of the way a turning step goes, per second of a display frame
  std::vector<Ref<Entity>> points;  // aiming points over the field
  Vec3 targetPoint{0.f};
  bool isActive = false;
  bool shoot = false;
  std::vector<Ref<CircleCollider>> pointCols;
  float time = 0.f;          // since the last turning step
  float targetTime = 1.f;    // the wait before the next step
  float launchTime = 0.f;    // since the round started or the bot last shot
  unsigned targetMask = ~0u;  // the layers AdvancedDetect counts

  // A shot comes at the latest this long after the round start or the last shot.
  static constexpr float kForcedShot = 6.f;
  // A turning step is always the size it has at 60 frames a second: the
  // bot's steps are timed by targetTime, so the display's rate must not
  // make it sharper or duller.
  static constexpr float kTurnStepFrame = 1.f / 60.f;
  // The bow counts as lined up this close to the aim (unit vectors).
  static constexpr float kLinedUp = 0.1f;
  static constexpr float kMissX = 10.f;

  void SetArrows();
  void FindTargetPoint();
  void AdvancedDetect();
  void MissArrow();
  void RotateToTarget();
  void LaunchArrow();
  void ResetBot();
  bool PercentChance(int percent);

  void onFirstFrame() override;
  void onFrame() override;

 protected:
  void own(ArcherArrow& a) override;
  void announceShot() override;

 private:
  void randomPoint();
};

}  // namespace duel
