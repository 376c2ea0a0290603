#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace duel {

// One side's tap events. The scene's tap areas raise them; the chickens
// listen. Switching the input's object off clears every listener, which is
// how a finished match stops the taps.
class JumpInput : public Component {
 public:
  Event<> OnPlayer1Down, OnPlayer2Down, OnPlayer1Up, OnPlayer2Up;

  void CallPlayer1Down() { OnPlayer1Down.raise(); }
  void CallPlayer1Up() { OnPlayer1Up.raise(); }
  void CallPlayer2Down() { OnPlayer2Down.raise(); }
  void CallPlayer2Up() { OnPlayer2Up.raise(); }
  void UnBindAllEvents();

  void onDisabled() override { UnBindAllEvents(); }
};

}  // namespace duel
