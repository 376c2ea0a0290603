#pragma once
#include "engine/ui/UiImage.h"

namespace duel {

// The "whose turn" banner of the turn-based games: it pops to full size from
// nothing, holds a moment and fades away, so it tells the side to move
// without covering the board for long. The banner of the side that just
// played (when given) goes at once.
struct TurnBanner {
  static constexpr float kGrow = 0.5f;
  static constexpr float kFadeDelay = 0.7f;
  static constexpr float kFade = 0.5f;

  static void pop(UiImage& shown, UiImage* other = nullptr);
};

}  // namespace duel
