#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace duel {

// The table: the two landing areas and its edge. The table's own object also
// carries a sensor over the whole playing surface; a shot that leaves it
// without having bounced bounces then.
class PingPongTable : public Component {
 public:
  Ref<Collider> player1Col;  // blue's half: where red's shots must land
  Ref<Collider> player2Col;  // red's half: where blue's shots must land
  Ref<Collider> edgeCol;     // the sensor over the playing surface
};

}  // namespace duel
