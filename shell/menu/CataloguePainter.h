#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectLayout.h"
#include "shell/menu/MenuManager.h"

namespace duel {

// Paints the catalogue's cards while the menu runs, a step a frame (the
// game's picture, then the card around it): a card on screen first, then the
// others in catalogue order. The menu so opens at once, however many games
// there are, and no frame waits for more than one step; a card not painted
// yet shows its placeholder. The count, not a clock, decides, so every run
// paints the same card on the same frame.
class CataloguePainter : public Component {
 public:
  static constexpr int kStepsPerFrame = 1;

  Ref<MenuManager> menu;      // its buttons, in display order
  Ref<RectLayout> viewport;   // the part of the catalogue on screen

  void onAfterFrame() override;

 private:
  bool onScreen(const ObjectButton& button) const;
  // The card to paint next, or null when all are painted.
  UiImage* nextCard() const;
};

}  // namespace duel
