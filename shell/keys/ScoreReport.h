#pragma once
#include <string>

#include "engine/core/Component.h"

namespace duel {

// Tells the report log every change of the match's score ("Score", game, red,
// blue), so that a replayed match can be checked from outside with
// --analytics-log: who scored, and at what time of the scene.
class ScoreReport : public Component {
 public:
  std::string gameName;
  void onAfterFrame() override;

 private:
  int red_ = 0, blue_ = 0;
};

}  // namespace duel
