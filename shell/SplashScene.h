#pragma once

namespace duel {

class Scene;

// Builds the splash (build index 0, "Splash"): the title and a loading bar
// that opens the menu when it is full.
void buildSplashScene(Scene& scene);

}  // namespace duel
