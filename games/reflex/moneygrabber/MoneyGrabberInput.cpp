/*
 * Turns touches into grabs and moves the held money each frame. A finger landing on a piece binds
 * a free arm to it, later touches with the same finger id update that arm's currentPos, and
 * lifting the finger releases it. Once the touches are handled, each listed piece is placed from
 * the arms in its own grabs, whoever those arms belong to.
 */
#include "games/reflex/moneygrabber/MoneyGrabberInput.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabber.h"

namespace duel {

void MoneyGrabberInput::onFirstFrame() {
  if (!mainCam) mainCam = Ref<Camera>(Camera::main(scene()));
}

// On a match, grabberIndex holds the arm's slot for the caller; on false it keeps its former value
// and must not be used.
bool MoneyGrabberInput::IsTouchAlreadyPresentInList(const Touch& touch) {
  for (std::size_t i = 0; i < grabbers.size(); ++i)
    if (grabbers[i] && grabbers[i]->id == touch.fingerId) {
      grabberIndex = static_cast<int>(i);
      return true;
    }
  return false;
}

MoneyGrabber* MoneyGrabberInput::NewGrabber() const { return MoneyGrabber::firstFree(grabbers); }

void MoneyGrabberInput::onFrame() {
  // Without a camera held pieces stay put too, as MoveMoney is skipped.
  if (!mainCam) return;
  for (const Touch& touch : scene().engine().input.touches()) {
    const Vec3 point(Vec2(mainCam->screenToWorld(touch.position)), 0.f);
    if (touch.began()) {
      Grab(touch, point);
    } else if (touch.ended()) {
      // A finger that took nothing when it landed has no arm to release.
      if (!IsTouchAlreadyPresentInList(touch)) continue;
      MoneyGrabber* arm = grabbers[static_cast<std::size_t>(grabberIndex)].get();
      if (arm->money) arm->money->RemoveGrab(arm);
      arm->entity().setActive(false);
      arm->ResetGrab();
    } else if (IsTouchAlreadyPresentInList(touch)) {
      grabbers[static_cast<std::size_t>(grabberIndex)]->currentPos = point;
    }
  }
  // Runs after the loop so pieces follow this frame's finger positions, and also when there are no
  // touches.
  MoveMoney(gameClock().frameTime);
}

void MoneyGrabberInput::Grab(const Touch& touch, Vec3 point) {
  auto* world = scene().findSystem<PhysicsWorld>();
  if (!world) return;
  // The mask has one bit set: layer 9 gives 1 << 9 = 512. Only the first hit is tried.
  const std::vector<Collider*> hits =
      world->collidersAt(Vec2(point), QueryFilter{1u << static_cast<unsigned>(moneyLayer), false});
  if (hits.empty()) return;
  Money* money = hits.front()->entity().getInParents<Money>();
  // A torn note, a scored piece or one already held twice cannot be taken,
  // and with every arm in use a finger takes nothing.
  if (!money || !money->CanBeGrabbed()) return;
  MoneyGrabber* arm = NewGrabber();
  if (!arm) return;
  arm->takeHold();
  arm->money = Ref<Money>(money);
  money->AddGrab(arm);
  arm->id = touch.fingerId;
  arm->startPos = arm->currentPos = point;
  // Keeps the piece from jumping to the finger: touched at x 1.0 with its centre at 1.2, it stays
  // 0.2 to the right.
  arm->offset = money->transform().position() - point;
  arm->offset.z = 0.f;
  arm->GivePoints(point, point + Vec3(0.f, -MoneyGrabber::kRestDrop, 0.f));
  arm->entity().setActive(true);
}

void MoneyGrabberInput::MoveMoney(float dt) {
  if (!moneyList) return;
  // A copy: nothing here removes a piece, but a list that changes under a
  // walk is never worth the risk.
  const std::vector<Ref<Money>> pieces = *moneyList;
  for (const Ref<Money>& money : pieces) {
    if (!money) continue;
    dragSpeed = money->isCash ? kNoteDrag : kCoinDrag;
    Transform& t = money->transform();
    const float z = t.position().z;
    if (money->grabs.size() == 1) {
      MoneyGrabber* arm = money->grabs[0].get();
      if (!arm) continue;
      const Vec3 goal = arm->currentPos + arm->offset;
      const Vec3 at = t.position();
      // Covers a share of the remaining way: a coin at dt 0.02 moves 5 * 0.02 = 0.1 of it. The cap
      // at 1 prevents overshoot on a long frame.
      Vec3 next = at + (goal - at) * std::min(dragSpeed * dt, 1.f);
      next.z = z;
      t.setPosition(next);
      arm->startPos = next - arm->offset;
      arm->startPos.z = 0.f;
      arm->GivePoints(arm->startPos, arm->currentPos);
    } else if (money->grabs.size() == 2) {
      MoneyGrabber* a = money->grabs[0].get();
      MoneyGrabber* b = money->grabs[1].get();
      if (!a || !b) continue;
      // Two arms place the piece midway at once, without easing; their offsets only set where each
      // arm starts.
      Vec3 mid = (a->currentPos + b->currentPos) * 0.5f;
      mid.z = z;
      t.setPosition(mid);
      for (MoneyGrabber* arm : {a, b}) {
        arm->startPos = mid - arm->offset;
        arm->startPos.z = 0.f;
        arm->GivePoints(arm->startPos, arm->currentPos);
      }
    }
  }
}

}  // namespace duel
