#pragma once
#include "engine/core/Component.h"

namespace duel {

class PullTheRopeManager;

// The marker on the rope: when it enters a line's collider, the side whose
// line it is wins the round (the top line is blue's, the bottom red's). A
// round is decided once: after that nothing the rope touches counts until
// the next round has opened.
class PullTheRopeTrigger : public Component {
 public:
  Ref<PullTheRopeManager> _pullTheRopeManager;
  Ref<Entity> TopTargetLine, BottomTargetLine;

  // The end of a round: the whistle, the scores, then the next round or the winner.
  void ResultFunc();

  void onSensorBegin(Collider& other) override;
};

}  // namespace duel
