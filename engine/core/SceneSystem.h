#pragma once

namespace duel {

class Scene;

// A per-scene service (physics world, tweens, interface, ...) that the scene
// calls at its place in the frame. Created on first use by Scene::system<T>().
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void onInput() {}                // step 1: after the frame's touches are read
  virtual void onFixedStep(float) {}       // step 2: after the fixed hooks
  virtual void onAfterFixedSteps() {}      // step 3: touch-on-collider notices
  virtual void onAdvance(float) {}         // step 5: after sequences and delayed calls
  virtual void onEndOfFrame() {}           // step 7: after the deferred destroys
};

}  // namespace duel
