/*
 * Recolours the marks from the manager's two scores after every frame, keeping no count of its
 * own.
 */
#include "games/sports/sumo/SumoRoundMarks.h"

#include "games/sports/sumo/SumoWrestlingManager.h"

namespace duel {

void SumoRoundMarks::onAfterFrame() {
  if (!manager) return;
  const int n = static_cast<int>(marks.size());
  for (int i = 0; i < n; ++i) {
    if (!marks[static_cast<std::size_t>(i)]) continue;
    Color c = emptyColor;
    // With RedPoints 2 and BluePoints 1, marks 0 and 1 turn red, 2 blue.
    if (i < manager->RedPoints) c = colors::red;
    else if (i >= n - manager->BluePoints) c = colors::blue;
    marks[static_cast<std::size_t>(i)]->setTint(c);
  }
}

}  // namespace duel
