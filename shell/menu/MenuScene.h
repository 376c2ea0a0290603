#pragma once

namespace duel {

class Scene;

// Builds the catalogue menu (build index 1, "Menu"): one button and one
// "how to play" animation per registered game, in build-index order.
void buildMenuScene(Scene& scene);

}  // namespace duel
