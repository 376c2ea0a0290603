/*
 * Writes the score once each time the panel is enabled; later score changes don't reach it until
 * the next enabling.
 */
#include "shell/WinPanelScore.h"

namespace duel {

std::string WinPanelScore::line(const std::string& red, const std::string& blue) {
  // A missing text object arrives here as an empty string too.
  if (red.empty() || blue.empty()) return "";
  return "RED " + red + " - " + blue + " BLUE";
}

void WinPanelScore::onEnabled() {
  std::string words = line(redScore ? redScore->text : "", blueScore ? blueScore->text : "");
  for (const Ref<UiText>& l : lines)
    if (l) l->text = words;
}

}  // namespace duel
