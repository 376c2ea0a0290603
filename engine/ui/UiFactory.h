#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace duel {

class Canvas;
class Scene;

// Builds the usual widget entities with their parts wired. Every one comes
// anchored at its parent's centre with a default size; place it through its
// RectLayout. Colours are flat; give them sprites and tints as the game needs.
struct UiFactory {
  static Canvas* canvas(Scene& scene, const std::string& name, int sortOrder = 0);
  static UiImage* image(Entity& parent, const std::string& name, Color color = colors::white);
  static UiText* text(Entity& parent, const std::string& name, const std::string& text, float fontSize = 60.f);
  // An image that clicks, with an optional label child named "Label".
  static UiButton* button(Entity& parent, const std::string& name, Color color = colors::white,
                          const std::string& label = "");
  // Track, "Fill Area"/"Fill" and "Handle Area"/"Handle".
  static UiSlider* slider(Entity& parent, const std::string& name,
                          SlideDirection direction = SlideDirection::LeftToRight);
  // Track and "Sliding Area"/"Handle".
  static UiScrollbar* scrollbar(Entity& parent, const std::string& name,
                                SlideDirection direction = SlideDirection::BottomToTop);
  // A viewport with a "Content" child stretched across it and anchored to its top.
  static ScrollView* scrollView(Entity& parent, const std::string& name);
  static Joystick* joystick(Entity& parent, const std::string& name, JoystickType type = JoystickType::Fixed);
};

}  // namespace duel
