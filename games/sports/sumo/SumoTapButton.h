#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace duel {

// A side's tap area: every finger that lands on its collider is one tap, so
// two or more fingers drumming on the same half all count.
class SumoTapButton : public Component {
 public:
  Event<> onTap;

  void onPressed(const Touch& touch) override;
};

}  // namespace duel
