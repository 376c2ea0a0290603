/*
 * Plays the count's sounds when the animation calls for them, then announces the start and hides
 * the panel.
 */
#include "shell/StartPanel.h"

#include "engine/core/Entity.h"

namespace duel {

void StartPanel::onFirstFrame() {
  if (!animator) animator = Ref<AnimationPlayer>(entity().getInChildren<AnimationPlayer>());
}

void StartPanel::PlayTimerClip() {
  if (!source) return;
  source->setClip(timerClip);
  source->play();
}

void StartPanel::PlayStartClip() {
  if (!source) return;
  source->setClip(startClip);
  source->play();
}

void StartPanel::ClosePanel() {
  // Handlers run while the panel is still active; hiding and resetting come afterwards.
  if (startEvent.hasHandlers()) startEvent.raise();
  entity().setActive(false);
  if (animator) animator->reset();
}

}  // namespace duel
