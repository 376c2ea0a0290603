/*
 * Spends a fixed number of paint steps after each frame on the card chosen at that moment. Because
 * the choice is made anew for every step, scrolling can move the work to another card before the
 * first is finished.
 */
#include "shell/menu/CataloguePainter.h"

#include "engine/render/art/Sprites.h"

namespace duel {

namespace {

// Rectangles are x, y, width, height; ones that merely share an edge don't overlap.
bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

UiImage* waitingCard(const Ref<ObjectButton>& button) {
  if (!button || !button->entity().activeInHierarchy()) return nullptr;
  UiImage* img = button->objectImg.get();
  return img && art::isWaiting(img->sprite) ? img : nullptr;
}

}  // namespace

void CataloguePainter::onAfterFrame() {
  for (int i = 0; i < kStepsPerFrame; ++i) {
    UiImage* card = nextCard();
    if (!card) return;
    art::paintStep(card->sprite);
  }
}

bool CataloguePainter::onScreen(const ObjectButton& button) const {
  const RectLayout* cell = button.entity().get<RectLayout>();
  return viewport && cell && overlaps(cell->screenRect(), viewport->screenRect());
}

UiImage* CataloguePainter::nextCard() const {
  if (!menu) return nullptr;
  UiImage* later = nullptr;
  for (const Ref<ObjectButton>& button : menu->objects) {
    UiImage* card = waitingCard(button);
    if (!card) continue;
    if (onScreen(*button)) return card;
    // Keeps the first waiting card off screen, while the search goes on for a visible one.
    if (!later) later = card;
  }
  return later;
}

}  // namespace duel
