#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "games/arena/frogfight/FrogFightController.h"
#include "games/arena/frogfight/FrogFightPond.h"
#include "shell/GameModes.h"

namespace duel {

class FrogFightBeeSpawner;
class FrogFightLeaf;
class FrogFightManager;

// The computer's blue frog. Every few seconds (5 on Easy, 2 on Medium, 1 on
// Hard) it plans a way to the bee nearest its leaf: onto one leaf of a pair
// that straddles the bee, then across it. Between plans it sits turning with
// its leaf and jumps only when its aim meets the first leaf of the plan, so
// it never jumps into the water of its own accord. Where blue sits and
// whether it is on the move it reads from the controller, and it jumps
// through the controller, so the two never disagree.
class FrogFightBot : public Component {
 public:
  Ref<FrogFightManager> _frogFightManager;
  Difficulty difficulty = Difficulty::Medium;
  Ref<FrogFightController> controller;
  Ref<FrogFightBeeSpawner> spawner;
  std::vector<CLoseLeaves> closeLeaves;
  std::vector<PairsCloseToFly> flyPairs;
  std::vector<Ref<Entity>> filledPositions;  // the spots holding a bee
  std::vector<Ref<FrogFightLeaf>> pathList;  // the planned jumps
  std::vector<Ref<FrogFightLeaf>> lastPath;
  int currentPathIndex = 0, array1Index = 0, array2Index = 0;
  Ref<Entity> hittedObjBlue;
  bool isCalled = false;  // a jump of the bot's is under way
  FrogRayHit hitCenterBlue, hitLeftBlue, hitRightBlue;

  static constexpr float kFirstPlan = 3.f;  // seconds after the scene starts
  // Seconds between plans, by strength: how often it can make a planned jump.
  static constexpr float kPlanEvery[] = {5.f, 2.f, 1.f};

  // Blue's leaf and whether blue is on the move, as the controller keeps them.
  FrogFightLeaf* blueCurrentLeaf() const;
  bool isBlueJumping() const;

  void SetLeafPath();
  // The leaves one jump from `_leaf`, or none when the table has no row for it.
  const std::vector<Ref<FrogFightLeaf>>* GetCloseLeaves(const FrogFightLeaf* _leaf) const;
  void GetFlies();
  Entity* GetSingleFlyParent();
  bool IsAnyLeafEqual(const std::vector<Ref<FrogFightLeaf>>& array1, const std::vector<Ref<FrogFightLeaf>>& array2);
  void ClearSelfLeafFromPath();
  void MoveBlueFrog();
  Entity* BlueRayCasting();
  void ResetBluePlayer();

  void onFirstFrame() override;
  void onFrame() override;
  void onDisabled() override;
};

}  // namespace duel
