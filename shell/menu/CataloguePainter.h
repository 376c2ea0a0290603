#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectLayout.h"
#include "shell/menu/MenuManager.h"

namespace duel {

// Paints the catalogue's cards while the menu runs, one a frame: a card on
// screen first, then the others in catalogue order. The menu so opens at
// once, however many games there are, and no frame waits for more than one
// card; a card not painted yet shows its placeholder. The count, not a
// clock, decides, so every run paints the same card on the same frame.
class CataloguePainter : public Component {
 public:
  static constexpr int kCardsPerFrame = 1;

  Ref<MenuManager> menu;      // its buttons, in display order
  Ref<RectLayout> viewport;   // the part of the catalogue on screen

  void onAfterFrame() override;

 private:
  bool onScreen(const ObjectButton& button) const;
  // The next card to paint, or null when all are painted.
  UiImage* nextCard() const;
};

}  // namespace duel
