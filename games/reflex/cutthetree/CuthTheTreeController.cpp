/*
 * Plays both lumberjacks: touches, or for blue without a second human a chain of timed bot steps,
 * become moves, chops, slides and stuns. A tap first checks the way, then chops, sets a new tree
 * target and cuts a branch, and only then moves the lumberjack and looks over its head. These
 * steps share the position side, so their order decides which side of the trunk a ray looks at.
 * Points, recoveries and bot steps arrive through named delayed calls, while onFrame eases the
 * tree carriers towards targets counted in whole segments.
 */
#include "games/reflex/cutthetree/CuthTheTreeController.h"

#include <algorithm>
#include <cmath>

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/reflex/cutthetree/CutTheTreeBrachesSpawn.h"
#include "games/reflex/cutthetree/CutTheTreeManager.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
void show(const Ref<Entity>& e, bool on) {
  if (e) e->setActive(on);
}

// The lumberjack takes the place and the facing of a side's marker.
void standAt(const Ref<Entity>& player, const Ref<Entity>& marker) {
  if (!player || !marker) return;
  // Local values are copied unchanged, so the player lands on the marker only if both parents
  // share the same frame.
  player->transform().setLocalPosition(marker->transform().localPosition());
  player->transform().setLocalScale(marker->transform().localScale());
}

// A null entity counts as height 0, so without a CenterPartitionLine the halves split at world y =
// 0.
float worldY(const Ref<Entity>& e) { return e ? e->transform().position().y : 0.f; }
Vec2 worldAt(const Ref<Entity>& e) { return e ? e->transform().position2() : Vec2(0.f); }
}  // namespace

// Sets the side flags but moves nobody: the scene has to start with red at its left marker and
// blue at its right one, or the first checks look at the wrong side of the trunk.
void CuthTheTreeController::onFirstFrame() {
  redPlayerPositionSide = RedPlayerPositionSide::left;
  bluePlayerPositionSide = BluePlayerPositionSide::right;
  isEnableRedController = true;
  isEnableBlueController = true;
  SetLevelDifficultyFunc();
}

// From 0 to 2 the bot chops faster and misses less: 0.35 s and 0.12 at 0, 0.18 s and 0.02 at 2.
// Any other value gets the pair the fields also start with.
void CuthTheTreeController::SetLevelDifficultyFunc() {
  switch (GameManager::Instance().DifficultyStatus) {
    case 0: AICuttingTimeGap = 0.35f; MissProbability = 0.12f; break;
    case 1: AICuttingTimeGap = 0.22f; MissProbability = 0.075f; break;
    case 2: AICuttingTimeGap = 0.18f; MissProbability = 0.02f; break;
    default: AICuttingTimeGap = 0.3f; MissProbability = 0.2f; break;
  }
}

bool CuthTheTreeController::twoHumans() const {
  return _cutTheTreeManager ? _cutTheTreeManager->isPlayervsPlayer : GameManager::Instance().IsPlayerVsPlayer;
}
// False without a manager, which stops both the touches and the bot.
bool CuthTheTreeController::playing() const { return _cutTheTreeManager && _cutTheTreeManager->isBattleTime; }

void CuthTheTreeController::onFrame() {
  // Touches count only during the battle, while slides run on so that a tree already sent off
  // still reaches its target. Reading touches first lets a tap's slide begin in the same frame.
  if (playing()) HandleTouchInput();
  if (isMovingRedTree) MoveRedTreeLerp();
  if (isMovingBlueTree) MoveBlueTreeLerp();
  if (isMovingAITree) MoveAITreeLerp();
}

// ---- touches -------------------------------------------------------------------

void CuthTheTreeController::HandleTouchInput() {
  const Camera* cam = Camera::main(scene());
  if (!cam) return;
  for (const SideTouch& t : touchesBySide(scene(), *cam, worldY(CenterPartitionLine), Side::Blue)) {
    // Only the first contact counts, so a finger held down chops once.
    if (!t.touch.began() || !t.side) continue;
    const bool left = t.world.x < 0.f;
    if (*t.side == Side::Red && isEnableRedController) {
      DebugLog::write(std::to_string(t.world.x));
      RedTap(left);
    } else if (*t.side == Side::Blue && isEnableBlueController && twoHumans()) {
      BlueTap(left);
    }
  }
}

// The cut comes before the move because it looks across the trunk from where the lumberjack still
// stands. Crossing over with a clear way cuts nothing, as the cut repeats the ray that has just
// found no branch; tapping the side it already stands on skips that ray and fells what lies
// opposite. The move happens even when the way is blocked.
void CuthTheTreeController::RedTap(bool left) {
  if (left ? canMoveRedLeft() : canMoveRedRight()) {
    left ? RedCutLeft() : RedCutRight();
    MoveRedTree();
    CutRedBranch();
  }
  left ? RedMoveToLeft() : RedMoveToRight();
  // After a chop the tree has a new target but has not slid yet. Red's default reach of 0.9 covers
  // the one segment it is about to come down.
  CheckRedDamage();
}

void CuthTheTreeController::BlueTap(bool left) {
  if (left ? canMoveBlueLeft() : canMoveBlueRight()) {
    left ? BlueCutLeft() : BlueCutRight();
    MoveBlueTree();
    CutBlueBranch();
  }
  left ? BlueMoveToLeft() : BlueMoveToRight();
  CheckBlueDamage();
}

// ---- checks --------------------------------------------------------------------

Collider* CuthTheTreeController::branchHit(Vec2 origin, Vec2 direction, float reach, const char* tag) {
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  auto mine = [tag](const Collider* c) { return c && c->entity().tag == tag; };
  // A ray that starts inside a collider does not meet it: look there first.
  for (Collider* c : world.collidersAt(origin))
    if (mine(c)) return c;
  // The other tree's branches may lie across the ray (a tree's far end
  // reaches into the other half, out of sight): they are not in the way.
  for (const RaycastHit& hit : world.raycastAll(origin, direction, reach))
    if (mine(hit.collider)) return hit.collider;
  // Null means no branch within reach: callers read it as a clear way, nothing to cut or an
  // unharmed head.
  return nullptr;
}

// Each side ray starts at the trunk's edge on the side it looks at, for both
// trees alike: blue's tree stands the same way round in the world as red's.
bool CuthTheTreeController::canMoveRedLeft() {
  // Only crossing the trunk needs a clear way. From the right, the default ray runs from x = -0.2
  // to -1.1 at the lumberjack's height.
  if (redPlayerPositionSide != RedPlayerPositionSide::right) return true;
  return !branchHit({-kRayInset, worldY(RedPlayer)}, {-1.f, 0.f}, interactionDistanceRed, kRedBranchTag);
}
bool CuthTheTreeController::canMoveRedRight() {
  if (redPlayerPositionSide != RedPlayerPositionSide::left) return true;
  return !branchHit({kRayInset, worldY(RedPlayer)}, {1.f, 0.f}, interactionDistanceRed, kRedBranchTag);
}
bool CuthTheTreeController::canMoveBlueLeft() {
  if (bluePlayerPositionSide != BluePlayerPositionSide::right) return true;
  return !branchHit({-kRayInset, worldY(BluePlayer)}, {-1.f, 0.f}, interactionDistanceBlue, kBlueBranchTag);
}
bool CuthTheTreeController::canMoveBlueRight() {
  if (bluePlayerPositionSide != BluePlayerPositionSide::left) return true;
  return !branchHit({kRayInset, worldY(BluePlayer)}, {1.f, 0.f}, interactionDistanceBlue, kBlueBranchTag);
}

// The branch facing the lumberjack across the trunk at its height falls.
void CuthTheTreeController::CutRedBranch() {
  const bool onRight = redPlayerPositionSide == RedPlayerPositionSide::right;
  Vec2 origin{onRight ? -kRayInset : kRayInset, worldY(RedPlayer)};
  if (Collider* c = branchHit(origin, {onRight ? -1.f : 1.f, 0.f}, interactionDistanceRed, kRedBranchTag)) {
    cutBranch(*c, origin, redChips.get());
    // A new branch is asked for only when one was cut, so a chop that fells nothing adds nothing.
    if (_cutTheTreeBrachesSpawn) _cutTheTreeBrachesSpawn->SpawnNewRedBranch();
  }
}
void CuthTheTreeController::CutBlueBranch() {
  const bool onRight = bluePlayerPositionSide == BluePlayerPositionSide::right;
  Vec2 origin{onRight ? -kRayInset : kRayInset, worldY(BluePlayer)};
  if (Collider* c = branchHit(origin, {onRight ? -1.f : 1.f, 0.f}, interactionDistanceBlue, kBlueBranchTag)) {
    cutBranch(*c, origin, blueChips.get());
    if (_cutTheTreeBrachesSpawn) _cutTheTreeBrachesSpawn->SpawnNewBlueBranch();
  }
}

// The branch leaves the tree: its collider and picture go, its falling copy
// (the first child) plays, and it lives on under TempParent until it is gone.
void CuthTheTreeController::cutBranch(Collider& branch, Vec2 chipsAt, ParticleSystem* chips) {
  Entity& e = branch.entity();
  // The collider goes off at once although the entity lives on for kFallSeconds; left on, it could
  // still be hit by the next checks.
  branch.setEnabled(false);
  // Only the picture is switched off, not the entity, because the falling copy is its child and
  // needs an active parent.
  if (auto* look = e.get<SpriteRenderer>()) look->setEnabled(false);
  if (e.transform().childCount() > 0) {
    Entity& falling = e.transform().child(0)->entity();
    falling.setActive(true);
    if (auto* fall = falling.get<AnimationPlayer>()) fall->play("Fall");
  }
  // Off the carrier, the falling branch no longer slides with the tree.
  if (TempParent) e.transform().setParent(&TempParent->transform(), true);
  e.destroy(kFallSeconds);
  if (chips) {
    chips->entity().transform().setPosition2(chipsAt);
    chips->play();
  }
}

// Red's tree comes down from above and blue's up from below, so red's ray points up and blue's
// down.
void CuthTheTreeController::CheckRedDamage() {
  if (branchHit(worldAt(RedPlayer), {0.f, 1.f}, interactionDistanceRed, kRedBranchTag)) stun(true);
}
void CuthTheTreeController::CheckBlueDamage() {
  if (branchHit(worldAt(BluePlayer), {0.f, -1.f}, interactionDistanceBlue, kBlueBranchTag)) stun(false);
}

void CuthTheTreeController::stun(bool red) {
  (red ? isEnableRedController : isEnableBlueController) = false;
  show(red ? RedPlayerStandState : BluePlayerStandState, false);
  show(red ? RedPlayerSitState : BluePlayerSitState, true);
  if (_cutTheTreeManager) _cutTheTreeManager->PlayHeadInjurySound();
  // Each side has its own call name, which keeps the two recoveries apart when both are stunned.
  callLater(red ? "RegenerateRedPlayer" : "RegenerateBluePlayer", kStunSeconds,
            [this, red] { red ? RegenerateRedPlayer() : RegenerateBluePlayer(); });
}

void CuthTheTreeController::RegenerateRedPlayer() { regenerate(true); }
void CuthTheTreeController::RegenerateBluePlayer() { regenerate(false); }

// Standing again, on the other side of the trunk from where the branch fell.
void CuthTheTreeController::regenerate(bool red) {
  (red ? isEnableRedController : isEnableBlueController) = true;
  show(red ? RedPlayerStandState : BluePlayerStandState, true);
  show(red ? RedPlayerSitState : BluePlayerSitState, false);
  // This changes only side and place: no chop, no slide and no look for branches on the new side.
  if (red) {
    redPlayerPositionSide == RedPlayerPositionSide::left ? RedMoveToRight() : RedMoveToLeft();
  } else {
    bluePlayerPositionSide == BluePlayerPositionSide::left ? BlueMoveToRight() : BlueMoveToLeft();
  }
}

// ---- moves and chops -----------------------------------------------------------

void CuthTheTreeController::RedMoveToLeft() {
  redPlayerPositionSide = RedPlayerPositionSide::left;
  standAt(RedPlayer, RedPlayerLeftPos);
}
void CuthTheTreeController::RedMoveToRight() {
  redPlayerPositionSide = RedPlayerPositionSide::right;
  standAt(RedPlayer, RedPlayerRightPos);
}
void CuthTheTreeController::BlueMoveToLeft() {
  bluePlayerPositionSide = BluePlayerPositionSide::left;
  standAt(BluePlayer, BluePlayerLeftPos);
}
void CuthTheTreeController::BlueMoveToRight() {
  bluePlayerPositionSide = BluePlayerPositionSide::right;
  standAt(BluePlayer, BluePlayerRightPos);
}

// Left and right chop alike, because the facing already comes from the marker's scale.
void CuthTheTreeController::RedCutLeft() { chop(true); }
void CuthTheTreeController::RedCutRight() { chop(true); }
void CuthTheTreeController::BlueCutLeft() { chop(false); }
void CuthTheTreeController::BlueCutRight() { chop(false); }

// The axe swings: the chopping arms for a moment, then the resting ones and
// the point. Blue's chop also brings the bot's next step.
void CuthTheTreeController::chop(bool red) {
  if (_cutTheTreeManager) _cutTheTreeManager->PlayCuttingSound();
  show(red ? RedPlayerArmSet_1 : BluePlayerArmSet_1, false);
  show(red ? RedPlayerArmSet_2 : BluePlayerArmSet_2, true);
  // The point is given when the arms swing back, 0.05 s after the chop, not at the tap itself.
  callLater(red ? "RedChop" : "BlueChop", kChopShow, [this, red] {
    show(red ? RedPlayerArmSet_2 : BluePlayerArmSet_2, false);
    show(red ? RedPlayerArmSet_1 : BluePlayerArmSet_1, true);
    if (!_cutTheTreeManager) return;
    red ? _cutTheTreeManager->AddRedPoint() : _cutTheTreeManager->AddBluePoint();
    // With two humans this call is booked too, but BotControler then returns at once. With a gap
    // of 0.22 s, the bot's successful steps come about 0.27 s apart.
    if (!red) callLater("BotControler", AICuttingTimeGap, [this] { BotControler(); });
  });
}

// ---- the slides ----------------------------------------------------------------

void CuthTheTreeController::MoveRedTree() {
  // The target comes from the count, not from where the tree is now, so quick chops during a slide
  // lose no distance: after three the target is y = -2.7.
  ++redTreeMoveCounter;
  redEndPos = Vec3(0.f, -kSegment * static_cast<float>(redTreeMoveCounter), 0.f);
  isMovingRedTree = true;
}
void CuthTheTreeController::MoveBlueTree() {
  ++blueTreeMoveCounter;
  blueEndPos = Vec3(0.f, kSegment * static_cast<float>(blueTreeMoveCounter), 0.f);
  isMovingBlueTree = true;
}
void CuthTheTreeController::MoveAITree() {
  ++aiTreeMoveCounter;
  aiEndPos = Vec3(0.f, kSegment * static_cast<float>(aiTreeMoveCounter), 0.f);
  isMovingAITree = true;
}

bool CuthTheTreeController::slide(Entity* carrier, Vec3 target, float rate) {
  if (!carrier) return false;
  Transform& t = carrier->transform();
  Vec3 at = t.localPosition();
  at.z = 0.f;
  // Easing only ever approaches the target, so the last bit is snapped; otherwise the moving flag
  // would stay on far longer.
  if (glm::distance(Vec2(at), Vec2(target)) < 1e-4f) {
    t.setLocalPosition(Vec3(target.x, target.y, 0.f));
    return false;
  }
  // The rate is a share of the remaining way per second, so a larger value is faster despite the
  // Duration in the fields' names. At 17 and a 0.02 s frame the tree covers 34% of what is left;
  // the cap at 1 stops a long frame from overshooting.
  const float k = std::min(gameClock().frameTime * rate, 1.f);
  t.setLocalPosition(Vec3(Vec2(at) + (Vec2(target) - Vec2(at)) * k, 0.f));
  return true;
}

void CuthTheTreeController::MoveRedTreeLerp() { isMovingRedTree = slide(RedTreeParent.get(), redEndPos, redMoveDuration); }
void CuthTheTreeController::MoveBlueTreeLerp() {
  isMovingBlueTree = slide(BlueTreeParent.get(), blueEndPos, blueMoveDuration);
}
// Drives the same carrier as MoveBlueTreeLerp but with its own count and target. Only one of them
// may run in a match, or they would pull the tree to two places.
void CuthTheTreeController::MoveAITreeLerp() { isMovingAITree = slide(BlueTreeParent.get(), aiEndPos, aiMoveDuration); }

// ---- the bot -------------------------------------------------------------------

void CuthTheTreeController::MoveMissedAITree() {
  // Moves no tree: it books the next step late, for example after 0.22 + 2 = 2.22 s.
  callLater("BotControler", AICuttingTimeGap + kMissPause, [this] { BotControler(); });
}

// One step of the bot: look above its head, then chop (from the other side
// when a branch is coming down) or, on a miss, lose its rhythm for 2 s.
// Every step leads to exactly one next step.
void CuthTheTreeController::BotControler() {
  // Returning here books no further step, so the chain ends and needs a new call to start again.
  if (twoHumans() || !playing()) return;
  const bool success = Rand::value() > MissProbability;
  const bool onLeft = bluePlayerPositionSide == BluePlayerPositionSide::left;
  if (branchHit(worldAt(BluePlayer), {0.f, -1.f}, interactionDistanceBlue, kBlueBranchTag)) {
    if (success) {
      if (onLeft) {
        // Unlike in BlueTap the move comes first, so CutBlueBranch below looks back across the
        // trunk at the side the bot has just left.
        BlueMoveToRight();
        BlueCutRight();
      } else {
        BlueMoveToLeft();
        BlueCutLeft();
      }
    } else {
      MoveMissedAITree();
    }
    // The tree slides on a miss as well. The bot has then stayed put, so the damage check repeats
    // the ray that found the branch and stuns it.
    MoveAITree();
    CheckBlueDamage();
    CutBlueBranch();
    return;
  }
  if (success) {
    onLeft ? BlueCutRight() : BlueCutLeft();
    MoveAITree();
    CutBlueBranch();
    CheckBlueDamage();
  } else {
    // A miss with nothing overhead changes sides without a chop or a slide, and may step under a
    // branch there.
    onLeft ? BlueMoveToRight() : BlueMoveToLeft();
    MoveMissedAITree();
    CheckBlueDamage();
  }
}

}  // namespace duel
