#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

class SumoWrestlingManager;

// Three marks beside the ring, one per round: red's rounds fill them in red
// from the bottom, blue's in blue from the top, and the ones still to play
// stay empty.
class SumoRoundMarks : public Component {
 public:
  Ref<SumoWrestlingManager> manager;
  std::array<Ref<SpriteRenderer>, 3> marks;  // bottom to top
  Color emptyColor = colors::white;

  void onAfterFrame() override;
};

}  // namespace duel
