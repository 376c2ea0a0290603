#include "games/reflex/moneygrabber/MoneyGrabberBot.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabber.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"

namespace duel {

void MoneyGrabberBot::onFrame() {
  if (!isActive || !manager || manager->isCompleted || !spawner || spawner->moneySpawns.empty()) return;
  time += gameClock().frameTime;
  if (time < targetTime) return;
  time = 0.f;
  bool skip = true;
  auto pace = [&](const Pace& p) {
    targetTime = Rand::range(p.waitLow, p.waitHigh);
    skip = Rand::range(1, 101) < p.skipBelow;
  };
  switch (difficulty) {
    case Difficulty::Easy: pace(kEasy); break;
    case Difficulty::Medium: pace(kMedium); break;
    case Difficulty::Hard: pace(kHard); break;
    default: break;  // an unknown strength never tries
  }
  if (!skip) Drag();
}

Money* MoneyGrabberBot::GetMoney() const {
  if (!spawner) return nullptr;
  for (const Ref<Money>& m : spawner->moneySpawns)
    if (m && !m->isDragging && !m->isTorn() && !m->isScored()) return m.get();
  return nullptr;
}

MoneyGrabber* MoneyGrabberBot::GetGrabber() const { return MoneyGrabber::firstFree(grabbers); }

void MoneyGrabberBot::Drag() {
  Money* money = GetMoney();
  MoneyGrabber* arm = GetGrabber();
  if (!money || !arm || !target || !money->CanBeGrabbed()) return;
  arm->takeHold();
  arm->money = Ref<Money>(money);
  money->AddGrab(arm);
  arm->id = MoneyGrabber::kBotFinger;
  // The bot grips the top middle of the piece.
  const Vec3 at = money->transform().position();
  Vec3 grip = at;
  if (money->collider)
    if (auto box = money->collider->bounds()) grip = Vec3(box->center() + Vec2(0.f, 0.5f * box->size().y), 0.f);
  arm->offset = Vec3(Vec2(grip - at), 0.f);
  arm->startPos = Vec3(Vec2(at + arm->offset), 0.f);
  arm->currentPos = Vec3(target->transform().position2(), 0.f);
  arm->GivePoints(arm->startPos, arm->currentPos);
  arm->entity().setActive(true);
  runSequence(Dragging(Ref<Money>(money), Ref<MoneyGrabber>(arm)));
}

// Hauls one piece until it leaves play. The loop lets go of the arm as soon
// as the arm no longer holds this piece (a tear or a target freed it, and it
// may already be hauling the next one), so it never resets an arm in use.
Sequence MoneyGrabberBot::Dragging(Ref<Money> money, Ref<MoneyGrabber> grabber) {
  const int grip = grabber ? grabber->grip() : 0;
  auto holds = [&] {
    if (!grabber || grabber->grip() != grip) return false;
    return std::any_of(money->grabs.begin(), money->grabs.end(),
                       [&](const Ref<MoneyGrabber>& g) { return g.get() == grabber.get(); });
  };
  while (money && money->entity().activeInHierarchy() && holds() && target) {
    money->isDragging = true;
    dragSpeed = money->isCash ? kNoteHaul : kCoinHaul;
    Transform& t = money->transform();
    const Vec3 goal(target->transform().position2(), t.position().z);
    if (money->grabs.size() <= 1) t.setPosition(t.position() + (goal - t.position()) * std::min(dragSpeed * gameClock().frameTime, 1.f));
    grabber->GivePoints(Vec3(Vec2(t.position() + grabber->offset), 0.f), Vec3(Vec2(goal), 0.f));
    co_await nextFrame();
  }
  if (grabber && grabber->grip() == grip && grabber->entity().activeSelf()) {
    grabber->ResetGrab();
    grabber->entity().setActive(false);
  }
}

}  // namespace duel
