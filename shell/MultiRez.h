#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace duel {

// Screen-shape adapters for an interface canvas; each acts once, when made.
// r is the screen's width / height rounded to three decimals (ties to even).
float roundedScreenRatio(float width, float height);

// The narrower the phone, the more the canvas fits its width: x = (r − 0.439) / 0.311,
// applied when below 0.5.
class MultiRez : public Component {
 public:
  explicit MultiRez(Ref<Canvas> canvas = {}) : canvasObj(std::move(canvas)) {}
  Ref<Canvas> canvasObj;
  void onCreated() override;
};

// Tablet-like shapes fit the height: y = (r − 0.439) / 0.511 above 0.5 sets the match to 1.
class MultiRez2 : public Component {
 public:
  explicit MultiRez2(Ref<Canvas> canvas = {}) : canvasObj(std::move(canvas)) {}
  Ref<Canvas> canvasObj;
  void onCreated() override;
};

}  // namespace duel
