#pragma once
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "games/arena/trafficjam/TrafficJamCar.h"

namespace duel {

// A side's row of hearts on its verge: one full heart for each health its
// car has left. It follows whichever of its cars is in play (blue's is the
// second player's or the bot's).
class TrafficHealthBar : public Component {
 public:
  std::vector<Ref<TrafficJamCar>> cars;
  std::vector<Ref<SpriteRenderer>> hearts;
  Sprite full, empty;

  // The car in play, or none.
  TrafficJamCar* car() const;

  void onFrame() override;
};

}  // namespace duel
