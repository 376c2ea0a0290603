#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace duel {

class Collider;
class CutTheTreeManager;
class CutTheTreeBrachesSpawn;

enum class RedPlayerPositionSide { left = 0, right = 1 };
enum class BluePlayerPositionSide { left = 0, right = 1 };

// Both lumberjacks, the bot and the slides of the two trees. A tap on the
// left or the right of the trunk moves the side's lumberjack there and, when
// no branch blocks the way at its height, chops: a point, the tree slides a
// segment towards the player and the branch facing the lumberjack falls. A
// branch that ends up on a lumberjack's head stuns it for 2 s, after which it
// stands up on the other side of the trunk.
//
// World x = 0 is both trunks' axis; every check is a ray that counts only
// its own tree's branches.
class CuthTheTreeController : public Component {
 public:
  Ref<CutTheTreeManager> _cutTheTreeManager;
  Ref<CutTheTreeBrachesSpawn> _cutTheTreeBrachesSpawn;
  Ref<Entity> CenterPartitionLine;  // touches below its world y are red's, the rest blue's

  bool isEnableRedController = true;
  Ref<Entity> RedPlayer;
  Ref<Entity> RedPlayerStandState, RedPlayerSitState;
  Ref<Entity> RedPlayerLeftPos, RedPlayerRightPos;
  Ref<Entity> RedPlayerArmSet_1, RedPlayerArmSet_2;
  Ref<Entity> RedTreeParent;
  bool isMovingBlueTree = false;
  RedPlayerPositionSide redPlayerPositionSide = RedPlayerPositionSide::left;

  bool isEnableBlueController = true;
  Ref<Entity> BluePlayer;
  Ref<Entity> BluePlayerStandState, BluePlayerSitState;
  Ref<Entity> BluePlayerLeftPos, BluePlayerRightPos;
  Ref<Entity> BluePlayerArmSet_1, BluePlayerArmSet_2;
  Ref<Entity> BlueTreeParent;
  bool isMovingRedTree = false;
  BluePlayerPositionSide bluePlayerPositionSide = BluePlayerPositionSide::right;

  float AICuttingTimeGap = 0.3f;
  float MissProbability = 0.2f;
  bool isMovingAITree = false;
  Ref<Entity> TempParent;  // takes over a cut branch while it falls

  float interactionDistanceRed = 0.9f;
  float interactionDistanceBlue = 1.4f;
  float redMoveDuration = 17.f, blueMoveDuration = 17.f, aiMoveDuration = 15.f;
  Vec3 redEndPos{0.f}, blueEndPos{0.f}, aiEndPos{0.f};
  int redTreeMoveCounter = 0, blueTreeMoveCounter = 0, aiTreeMoveCounter = 0;

  // Wood chips where a cut branch leaves the trunk.
  Ref<ParticleSystem> redChips, blueChips;

  static constexpr const char* kRedBranchTag = "branch";
  static constexpr const char* kBlueBranchTag = "blueBrach";
  static constexpr float kSegment = 0.9f;       // a tree segment's height
  static constexpr float kRayInset = 0.2f;      // the side rays start this far from the trunk's axis
  static constexpr float kChopShow = 0.05f;     // the chopping arms show this long; the point comes then
  static constexpr float kStunSeconds = 2.f;
  static constexpr float kMissPause = 2.f;      // what a bot's miss costs on top of its gap
  static constexpr float kFallSeconds = 1.f;    // a cut branch is gone this long after its cut

  void SetLevelDifficultyFunc();
  void HandleTouchInput();

  bool canMoveRedLeft();
  bool canMoveRedRight();
  void CheckRedDamage();
  void RegenerateRedPlayer();
  void CutRedBranch();
  void MoveRedTree();
  void MoveRedTreeLerp();
  void RedMoveToLeft();
  void RedCutLeft();
  void RedMoveToRight();
  void RedCutRight();

  bool canMoveBlueLeft();
  bool canMoveBlueRight();
  void CheckBlueDamage();
  void RegenerateBluePlayer();
  void CutBlueBranch();
  void MoveBlueTree();
  void MoveBlueTreeLerp();
  void BlueMoveToLeft();
  void BlueCutLeft();
  void BlueMoveToRight();
  void BlueCutRight();

  void BotControler();
  void MoveAITree();
  void MoveAITreeLerp();
  void MoveMissedAITree();

  // A tap of a side towards a side of the trunk (left when `left`): always a
  // move, a chop when the way is clear. What a finger in that half does.
  void RedTap(bool left);
  void BlueTap(bool left);

  void onFirstFrame() override;
  void onFrame() override;

 private:
  // The first branch of a tree a ray meets within `reach`: one the ray
  // starts inside counts, at once (a branch at the lumberjack's own height
  // sits on its head).
  Collider* branchHit(Vec2 origin, Vec2 direction, float reach, const char* tag);
  void cutBranch(Collider& branch, Vec2 chipsAt, ParticleSystem* chips);
  void stun(bool red);
  void regenerate(bool red);
  void chop(bool red);
  // Eases a tree carrier towards its target; false once it is there.
  bool slide(Entity* carrier, Vec3 target, float rate);
  bool twoHumans() const;
  bool playing() const;
};

}  // namespace duel
