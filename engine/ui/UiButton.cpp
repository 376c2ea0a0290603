/*
 * Turns finger events into a pressed look and, when the finger lifts inside the rect, a click.
 */
#include "engine/ui/UiButton.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectLayout.h"

namespace duel {

void UiButton::click() {
  if (isLive() && interactable) hooks::guarded(this, Hook::Click, [this] { onClick.raise(); });
}

bool UiButton::inside(Vec2 screen) const { return rect()->frame().contains(screen); }

void UiButton::fingerDown(const FingerEvent&) {
  pressed_ = true;
  refreshLook();
}

void UiButton::fingerMove(const FingerEvent& e) {
  pressed_ = inside(e.position);
  refreshLook();
}

void UiButton::fingerUp(const FingerEvent& e) {
  bool hit = inside(e.position);
  pressed_ = false;
  refreshLook();
  // Runs last, so handlers already find the button released.
  if (hit) click();
}

void UiButton::fingerCancel() {
  pressed_ = false;
  refreshLook();
}

void UiButton::onDisabled() { fingerCancel(); }

// interactable is a plain field that can change without a call, so the look is worked out again
// each frame.
void UiButton::onAfterFrame() { refreshLook(); }

void UiButton::refreshLook() {
  if (!target) target = entity().get<UiGraphic>();
  // The disabled look wins over the pressed one.
  if (UiGraphic* g = target.get()) g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace duel
