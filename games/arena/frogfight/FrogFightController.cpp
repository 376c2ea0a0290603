#include "games/arena/frogfight/FrogFightController.h"

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "games/arena/frogfight/FrogFightBot.h"
#include "games/arena/frogfight/FrogFightLeaf.h"
#include "games/arena/frogfight/FrogFightManager.h"

namespace duel {

namespace {
constexpr int kRedStartLeaf = 0, kBlueStartLeaf = 6;
}  // namespace

void FrogFightController::onFirstFrame() {
  callLater("StartGame", kStartDelay, [this] { StartGame(); });
}

void FrogFightController::onFrame() { HandleTouchInput(); }

void FrogFightController::StartGame() {
  ResetRedPlayer();
  ResetBluePlayer();
}

// ---- taps ----------------------------------------------------------------------------

bool FrogFightController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

// Each finger that lands this frame jumps the frog of its half, unless that
// frog is already on the move; a touch on the interface (touchesBySide ends
// the list there) jumps nothing. The middle line is blue's, and blue's half
// plays only in a two-player match.
void FrogFightController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPartitionLine || !_frogFightManager) return;
  const float lineY = CenterPartitionLine->transform().position().y;
  for (const SideTouch& t : touchesBySide(scene(), *cam, lineY, Side::Blue)) {
    if (!t.touch.began() || !t.side) continue;
    if (*t.side == Side::Red) {
      if (!isRedJumping) MoveRedFrog();
    } else if (_frogFightManager->isPlayervsPlayer && !isBlueJumping) {
      MoveBlueFrog();
    }
  }
}

// ---- the aim ---------------------------------------------------------------------------

Entity* FrogFightController::RedRayCasting() { return aim(true); }
Entity* FrogFightController::BlueRayCasting() { return aim(false); }

// Three rays straight ahead from the frog's mouth and its two sides: the
// centre one decides, the side ones only when the centre meets nothing, so
// a leaf just off the frog's nose still counts. Only the pond's own things
// (leaves, bees, the other frog) stop a ray.
Entity* FrogFightController::aim(bool red) {
  const Ref<Entity>& centre = red ? redRayOriginCenter : blueRayOriginCenter;
  const Ref<Entity>& left = red ? redRayOriginLeft : blueRayOriginLeft;
  const Ref<Entity>& right = red ? redRayOriginRight : blueRayOriginRight;
  FrogRayHit& hc = red ? hitCenterRed : hitCenterBlue;
  FrogRayHit& hl = red ? hitLeftRed : hitLeftBlue;
  FrogRayHit& hr = red ? hitRightRed : hitRightBlue;
  Ref<Entity>& hitted = red ? hittedObjRed : hittedObjBlue;
  hc = hl = hr = {};
  hitted = {};
  if (!centre) return nullptr;
  const Vec2 facing = Vec2(centre->transform().up()) * (red ? maxDistanceRed : maxDistanceBlue);
  PhysicsWorld& world = scene().system<PhysicsWorld>();
  const QueryFilter pondOnly{.layerMask = layerBit(pondLayer)};
  auto cast = [&](const Ref<Entity>& from, FrogRayHit& out) {
    if (!from) return;
    if (auto hit = world.raycast(from->transform().position2(), facing, PhysicsWorld::kFarDistance, pondOnly))
      out = {Ref<Entity>(&hit->collider->entity()), hit->point};
  };
  cast(centre, hc);
  cast(left, hl);
  cast(right, hr);
  hitted = hc.object ? hc.object : hl.object ? hl.object : hr.object;
  return hitted.get();
}

// ---- jumps -------------------------------------------------------------------------------

void FrogFightController::MoveRedFrog() { jump(true); }
void FrogFightController::MoveBlueFrog() { jump(false); }

// Onto the leaf the aim meets, or into the water when it meets open water or
// anything that is not a leaf (a bee, the other frog).
void FrogFightController::jump(bool red) {
  Entity* hit = aim(red);
  if (FrogFightLeaf* leaf = hit ? hit->get<FrogFightLeaf>() : nullptr) landOn(red, *leaf);
  else fallIn(red);
}

void FrogFightController::playAnimation(Entity& frog) {
  if (auto* anim = frog.getInChildren<AnimationPlayer>()) anim->play(kJumpClip);
}

void FrogFightController::setCurrentLeaf(bool red, FrogFightLeaf* leaf) {
  leafOf(red) = leaf ? Ref<FrogFightLeaf>(leaf) : Ref<FrogFightLeaf>();
}

// The frog lets go of its leaf: the leaf is free and stops turning.
void FrogFightController::leaveLeaf(bool red) {
  if (FrogFightLeaf* old = leafOf(red).get()) {
    if (old->frog.get() == frogOf(red).get()) old->frog = {};
    old->canRotate = false;
  }
}

void FrogFightController::landOn(bool red, FrogFightLeaf& leaf, std::function<void()> landed) {
  Entity* frog = frogOf(red).get();
  if (!frog) return;
  if (_frogFightManager) _frogFightManager->PlayFrogJumpSound();
  leaveLeaf(red);
  setCurrentLeaf(red, &leaf);
  if (leaf.frog && leaf.frog.get() == frogOf(!red).get()) red ? BlueFrogJumpOut() : RedFrogJumpOut();
  jumpingOf(red) = true;
  playAnimation(*frog);
  frog->transform().setParent(&leaf.transform());
  leaf.frog = frog;
  Ref<FrogFightLeaf> target(&leaf);
  FrogMoves& moves = movesOf(red);
  moves.move.stop();
  moves.sink.stop();
  moves.move = tween::travel(*frog, Vec3(0.f), kJumpSeconds, Space::Local)
                   .ease(Ease::QuadOut)
                   .tieTo(*this)
                   .whenDone([this, red, target, landed = std::move(landed)] {
                     jumpingOf(red) = false;
                     if (target) target->canRotate = true;
                     if (landed) landed();
                   });
}

void FrogFightController::fallIn(bool red) { intoTheWater(red, kFallSeconds, kFallSinkDelay); }

void FrogFightController::RedFrogJumpOut() { knockOut(true); }
void FrogFightController::BlueFrogJumpOut() { knockOut(false); }

// Knocked off its leaf (or off the leaf it was landing on): whatever move it
// was making stops where it is, so the end of an interrupted jump can never
// put a frog in the water back into play.
void FrogFightController::knockOut(bool red) {
  FrogMoves& moves = movesOf(red);
  moves.move.stop();
  moves.sink.stop();
  if (!red && bot) bot->isCalled = false;
  intoTheWater(red, kKnockSeconds, kKnockSinkDelay);
}

// Off its leaf with a splash, on along its facing, sinking after `sinkDelay`,
// and back on its start leaf a while after that.
void FrogFightController::intoTheWater(bool red, float seconds, float sinkDelay) {
  Entity* frog = frogOf(red).get();
  if (!frog) return;
  if (_frogFightManager) _frogFightManager->PlayFrogWaterSound();
  leaveLeaf(red);
  setCurrentLeaf(red, nullptr);
  jumpingOf(red) = true;
  playAnimation(*frog);
  if (defaultParent) frog->transform().setParent(&defaultParent->transform());
  const Vec3 ahead = frog->transform().position() + frog->transform().up() * kFallReach;
  movesOf(red).move = tween::travel(*frog, ahead, seconds).ease(Ease::QuadOut).tieTo(*this);
  sinkAndComeBack(red, sinkDelay);
}

void FrogFightController::sinkAndComeBack(bool red, float delay) {
  Entity* frog = frogOf(red).get();
  movesOf(red).sink = tween::resize(*frog, 0.f, kSinkSeconds).delay(delay).tieTo(*this).whenDone([this, red] {
    if (red) callLater("ResetRedPlayer", kUnderwater, [this] { ResetRedPlayer(); });
    else callLater("ResetBluePlayer", kUnderwater, [this] { ResetBluePlayer(); });
  });
}

Sequence FrogFightController::Jumpout(bool isRed) {
  co_await wait(kJumpOutDelay);
  isRed ? RedFrogJumpOut() : BlueFrogJumpOut();
}

// ---- back onto the start leaf ---------------------------------------------------------------

// Red's climb sounds like a jump, blue's like a splash: each side hears its
// own frog come back.
void FrogFightController::ResetRedPlayer() { reset(true); }
void FrogFightController::ResetBluePlayer() { reset(false); }

void FrogFightController::reset(bool red) {
  Entity* frog = frogOf(red).get();
  const std::size_t startIndex = red ? kRedStartLeaf : kBlueStartLeaf;
  FrogFightLeaf* start = startIndex < Leafs.size() ? Leafs[startIndex].get() : nullptr;
  if (!frog || !start) return;
  if (_frogFightManager) red ? _frogFightManager->PlayFrogJumpSound() : _frogFightManager->PlayFrogWaterSound();
  jumpingOf(red) = true;
  if (FrogFightLeaf* old = leafOf(red).get(); old && old->frog.get() == frog) old->frog = {};
  setCurrentLeaf(red, start);
  if (start->frog && start->frog.get() == frogOf(!red).get()) red ? BlueFrogJumpOut() : RedFrogJumpOut();
  start->frog = frog;
  FrogMoves& moves = movesOf(red);
  moves.move.stop();
  moves.sink.stop();
  frog->setActive(true);
  if (const Entity* holder = (red ? redStartPos : blueStartPos).get()) {
    if (holder->parent()) frog->transform().setParent(&holder->parent()->transform());
    frog->transform().setLocalEuler(holder->transform().localEuler());
    frog->transform().setLocalScale(holder->transform().localScale());
    frog->transform().setLocalPosition(holder->transform().localPosition());
  }
  playAnimation(*frog);
  frog->transform().setParent(&start->transform());
  Ref<FrogFightLeaf> target(start);
  moves.move = tween::travel(*frog, Vec3(0.f), kJumpSeconds, Space::Local)
                   .ease(Ease::QuadOut)
                   .tieTo(*this)
                   .whenDone([this, red, target] {
                     jumpingOf(red) = false;
                     if (target) target->canRotate = true;
                   });
}

}  // namespace duel
