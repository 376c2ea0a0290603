#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"

namespace duel {

// Drives the game headless for tests: no window, no audio device, a fixed
// frame time and a seeded random generator, so the same inputs always give
// the same frames.
class Harness {
 public:
  static constexpr float kDefaultFrame = 1.f / 60.f;

  explicit Harness(std::uint64_t seed = 1, Vec2 screen = {1080.f, 1920.f});
  ~Harness();

  Engine& engine() { return engine_; }
  Scene& scene() { return *engine_.scene(); }
  Clock& gameClock() { return engine_.clock; }

  // Registers a scene built by `builder` and loads it.
  Scene& loadScene(const std::function<void(Scene&)>& builder, int buildIndex = 100,
                   const std::string& name = "Test");
  bool load(int buildIndex);
  bool load(const std::string& sceneName);

  float frameTime = kDefaultFrame;
  // An exception caught in a component's hook fails the test: the frame
  // that saw it throws with the fault's log line. A test that means to
  // cause one turns this on and reads hookFaults().
  bool allowHookFaults = false;
  std::uint64_t hookFaults() const;

  void step(int frames = 1);
  void stepFrame(float dt);  // one frame of a chosen length
  // Runs whole frames until `seconds` of game time have passed.
  void run(float seconds);
  // Runs until pred() holds or `maxSeconds` pass; true when it held.
  bool runUntil(const std::function<bool()>& pred, float maxSeconds);

  // Fingers in screen pixels (origin bottom-left, y up) or world units.
  void press(int finger, Vec2 screenPos);
  void move(int finger, Vec2 screenPos);
  void release(int finger, Vec2 screenPos);
  void release(int finger);
  void tap(Vec2 screenPos, int finger = 0);  // press, one frame, release, one frame
  // Through the scene's main camera; without one the world is 10 units high around 0.
  Vec2 worldToScreen(Vec3 world) const;
  void pressWorld(int finger, Vec2 world) { press(finger, worldToScreen(Vec3(world, 0.f))); }
  void moveWorld(int finger, Vec2 world) { move(finger, worldToScreen(Vec3(world, 0.f))); }
  void releaseWorld(int finger, Vec2 world) { release(finger, worldToScreen(Vec3(world, 0.f))); }
  void tapWorld(Vec2 world, int finger = 0) { tap(worldToScreen(Vec3(world, 0.f)), finger); }
  void tapEntity(const std::string& name, int finger = 0);
  void pressBack() { engine_.input.pressBack(); }

  // Keys and pads, as a keyboard and game controllers would send them.
  void pressKey(Key k) { engine_.input.push({InputEvent::Type::KeyDown, 0, static_cast<int>(k)}); }
  void releaseKey(Key k) { engine_.input.push({InputEvent::Type::KeyUp, 0, static_cast<int>(k)}); }
  // Holds a key for `frames` frames, lets it go and steps one more frame.
  void tapKey(Key k, int frames = 1);
  void connectPad(int slot) { engine_.input.push({InputEvent::Type::PadConnect, slot}); }
  void disconnectPad(int slot) { engine_.input.push({InputEvent::Type::PadDisconnect, slot}); }
  void pressPad(int slot, PadButton b) { engine_.input.push({InputEvent::Type::PadDown, slot, static_cast<int>(b)}); }
  void releasePad(int slot, PadButton b) { engine_.input.push({InputEvent::Type::PadUp, slot, static_cast<int>(b)}); }
  void tapPad(int slot, PadButton b, int frames = 1);
  void tiltStick(int slot, Vec2 v) { engine_.input.push({InputEvent::Type::PadStick, slot, 0, v}); }
  const Controls& controls() const { return engine_.input.controls(); }

  Entity* find(const std::string& name) { return scene().find(name); }
  template <class T>
  T* findComponent() {
    return scene().findComponent<T>();
  }

 private:
  void frame(float dt);

  std::uint64_t faultsAtStart_ = hooks::faultCount();
  std::uint64_t faultsSeen_;
  Engine engine_;
  std::map<int, Vec2> lastPos_;
};

}  // namespace duel
