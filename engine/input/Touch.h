#pragma once
#include <glm/vec2.hpp>

namespace duel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen this frame. Screen positions are pixels with the
// origin at the bottom-left corner and y pointing up.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};

  bool began() const { return phase == TouchPhase::Began; }
  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace duel
