#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollbar.h"

namespace duel {

// The loading bar of the splash and of the menu: it fills over fillTime and
// then raises LoadingCompleteEvent. The first visit of the menu shows no bar.
class LoadingFiller : public Component {
 public:
  Event<> LoadingCompleteEvent;
  float fillTime = 0.f;
  Ref<UiImage> fillImg;
  float currentTime = 0.f;
  bool filling = true;
  Ref<Entity> ScrollContent;  // the catalogue, with its "Entry" animation
  Ref<UiScrollbar> _scrollbar;

  void LoadingComplete();

  void onFirstFrame() override;
  void onFrame() override;

  static constexpr const char* kEntryClip = "Entry";
};

}  // namespace duel
