/*
 * Advances a fill image by frame time until it is full, then raises the completion event, hides
 * the banner and restores the saved scroll value; on the first menu visit after the splash it
 * switches its entity off instead.
 */
#include "shell/LoadingFiller.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/AnimationPlayer.h"
#include "services/AdCaller.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel {

void LoadingFiller::onFirstFrame() {
  GameManager& gm = GameManager::Instance();
  const Scene& s = scene();
  if (gm.IsFromSplash && s.buildIndex() == GameRegistry::kMenuIndex) {
    entity().setActive(false);
    gm.IsFromSplash = false;
    if (ScrollContent)
      if (auto* entry = ScrollContent->get<AnimationPlayer>()) entry->play(kEntryClip);
    return;
  }
  if (s.name() != "Splash") AdCaller::ShowLargeBanner();
}

void LoadingFiller::onFrame() {
  if (!fillImg || fillTime <= 0.f || !filling) return;
  currentTime += gameClock().frameTime;
  float f = currentTime / fillTime;
  fillImg->fillAmount = std::min(f, 1.f);
  if (f >= 1.f) {
    // Clearing the flag makes this branch run once: the early return above then stops every later
    // frame.
    filling = false;
    if (LoadingCompleteEvent.hasHandlers()) LoadingCompleteEvent.raise();
    LoadingComplete();
  }
}

void LoadingFiller::LoadingComplete() {
  AdCaller::HideLargeBanner();
  if (_scrollbar) _scrollbar->setValue(GameManager::Instance().Scrollvalue, true);
}

}  // namespace duel
