#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"

namespace duel {

class MenuManager;

// The menu without a mouse: either side's direction keys (or a pad) move a
// highlight over the buttons of the panel on top (the catalogue when no
// panel is open), the main action presses the highlighted button, and left
// and right move a highlighted slider. The highlight shows only while a
// keyboard or pad was the last input used; the catalogue scrolls to keep it in view.
class MenuKeyboard : public Component {
 public:
  static constexpr float kSliderStep = 0.5f;  // easy, medium, hard

  static void attach(Scene& menuScene);

  void onFrame() override;
  UiControl* selected() const { return selected_.get(); }

 private:
  std::vector<UiControl*> candidates() const;
  void select(UiControl* c);
  void keepInView(UiControl& c);

  Ref<UiControl> selected_;
  Ref<UiImage> frame_;
};

}  // namespace duel
