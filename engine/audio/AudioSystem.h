#pragma once
#include "engine/core/SceneSystem.h"

namespace duel {

class Scene;

// Keeps the run's mixer in step with the frames: at the start of every frame
// it lets the mixer's backend catch up with the game time that passed and
// frees finished voices. A scene gets it with its first audio source.
class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene& scene) : scene_(scene) {}
  void onInput() override;

 private:
  Scene& scene_;
};

}  // namespace duel
