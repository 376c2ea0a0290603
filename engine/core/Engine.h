#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AppSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"

namespace duel {

// The running game: clock, input, scenes. One engine exists at a time; the
// app makes one with the real clock, tests make one per test through the
// harness with a fixed frame time.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& get();
  static bool exists();

  Clock clock;
  Input input;
  SceneLoader scenes;
  AppSettings settings;

  // The drawable size in pixels; cameras and the interface scaler read it.
  Vec2 screenSize{1080.f, 1920.f};
  void setScreenSize(Vec2 pixels);
  Event<> screenResized;

  Scene* scene() const { return scene_.get(); }
  // A scene for objects that survive loads (it is never unloaded).
  Scene& keptScene() { return *kept_; }

  // Loads a scene at once (outside a frame: start-up and tests).
  bool loadNow(int buildIndex);
  // One frame, steps 1 to 7 of Scene.h, and a pending scene load at its end.
  void frame(float rawDeltaSeconds);

  // Called after every scene load, with the new scene (the shell adds its
  // per-scene parts here; tests watch loads).
  std::vector<std::function<void(Scene&)>> sceneLoaded;
  int loadCount() const { return loadCount_; }

 private:
  void performLoad(int index);

  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> kept_;
  bool freshScene_ = false;
  int loadCount_ = 0;
};

}  // namespace duel
