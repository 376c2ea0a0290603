#pragma once
#include "engine/core/Component.h"

namespace duel {

// The splash scene's hand-over to the menu (bound to the bar's completion).
class Splash : public Component {
 public:
  void LoadMenu();
};

// Lowers the rendering quality and frees unused pictures and sounds when the
// platform says memory runs low. One lives in the engine's kept scene for the
// whole run (GameRegistry::registerScenes), so the menu and every game hear it.
class LowMemoryHandler : public Component {
 public:
  void OnLowMemory();
  void onFirstFrame() override;
  void onDisabled() override;

 private:
  std::size_t subscription_ = 0;
};

}  // namespace duel
