#pragma once
#include "engine/core/Component.h"

namespace duel {

class PingPongManager;

// Marks a scoring zone: the ball that reaches one scores for its last hitter.
class PingPongBallTrigger : public Component {
 public:
  Ref<PingPongManager> manager;
};

}  // namespace duel
