/*
 * Compares the match's score with the last one reported, after each frame, and records only
 * differences; a Level takes precedence over a StartPanelManager.
 */
#include "shell/keys/ScoreReport.h"

#include "engine/core/Scene.h"
#include "services/ReportLog.h"
#include "shell/Level.h"
#include "shell/StartPanelManager.h"

namespace duel {

void ScoreReport::onAfterFrame() {
  // Starting from the last values means a scene with neither manager reports nothing, and nor does
  // an opening 0-0.
  int red = red_, blue = blue_;
  if (const Level* level = scene().findComponent<Level>()) {
    red = level->RedPoints;
    blue = level->BluePoints;
  } else if (const StartPanelManager* m = scene().findComponent<StartPanelManager>()) {
    red = m->player1Score;
    blue = m->player2Score;
  }
  if (red == red_ && blue == blue_) return;
  red_ = red;
  blue_ = blue;
  ReportLog::record("Score", {gameName, std::to_string(red), std::to_string(blue)});
}

}  // namespace duel
