#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"

namespace duel {

// The final score on a win panel: when the panel shows, it reads the match's
// two score texts and writes "RED 3 - 1 BLUE" into the panel's lines (one
// facing each side of the table). Reading the texts, not a manager, serves
// both match flows and every game that keeps its score in them.
class WinPanelScore : public Component {
 public:
  Ref<UiText> redScore, blueScore;
  std::array<Ref<UiText>, 2> lines;

  void onEnabled() override;
  // The line for two score texts; empty when either is missing.
  static std::string line(const std::string& red, const std::string& blue);
};

}  // namespace duel
