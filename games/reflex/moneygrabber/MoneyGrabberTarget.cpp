#include "games/reflex/moneygrabber/MoneyGrabberTarget.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"

namespace duel {

void MoneyGrabberTarget::onSensorBegin(Collider& other) {
  Money* money = other.entity().getInParents<Money>();
  // A piece scores once: a torn note's pieces and a scored one are out of play.
  if (!money || money->isScored() || money->isTorn() || !manager) return;
  money->Disable();
  if (isPlayer1) manager->player1Score += money->value;
  else if (isPlayer2) manager->player2Score += money->value;
  MoveToTarget(look ? *look : entity());
  // Out of play at once: hidden, off the table, and gone at the end of the frame.
  money->entity().setActive(false);
  money->entity().destroy();
  manager->UpdateScoreTexts();
  manager->CheckScore();
  if (manager->spawner) manager->spawner->Remove(money);
}

void MoneyGrabberTarget::MoveToTarget(Entity& obj) {
  runSequence(Pulse(Ref<Entity>(&obj)));
  if (manager) manager->PlayMoneyGet();
}

Sequence MoneyGrabberTarget::Pulse(Ref<Entity> obj) {
  if (!obj) co_return;
  tween::resize(*obj, kPulseScale, kPulseSeconds);
  co_await wait(kPulseSeconds);
  if (obj) tween::resize(*obj, 1.f, kPulseSeconds);
}

}  // namespace duel
