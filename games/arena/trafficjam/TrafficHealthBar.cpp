/*
 * Each frame repaints a side's hearts from the health of its first active car, so damage needs no
 * call here.
 */
#include "games/arena/trafficjam/TrafficHealthBar.h"

#include "engine/core/Entity.h"

namespace duel {

TrafficJamCar* TrafficHealthBar::car() const {
  for (const Ref<TrafficJamCar>& c : cars)
    if (c && c->entity().activeInHierarchy()) return c.get();
  return nullptr;
}

void TrafficHealthBar::onFrame() {
  const TrafficJamCar* c = car();
  // With no active car, every heart shows empty.
  const int left = c ? c->health : 0;
  for (std::size_t i = 0; i < hearts.size(); ++i)
    if (hearts[i]) hearts[i]->setSprite(static_cast<int>(i) < left ? full : empty);
}

}  // namespace duel
