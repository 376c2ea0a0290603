#pragma once

namespace duel {

class Scene;

// A small scene that shows the shared components together: red's and blue's
// touch areas on a two-finger router, each lighting up and counting its
// presses, balls bouncing inside the screen walls, and moving decorations.
void buildShowcaseScene(Scene& scene);

}  // namespace duel
