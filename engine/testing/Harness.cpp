/*
 * Runs an engine frame by frame for tests and turns faults in component hooks into exceptions.
 * Every way of advancing time here ends in frame, which compares the fault count with the last one
 * seen. press, move and release only pass input on, so a test has to step before a frame can
 * react; the taps do their own stepping.
 */
#include "engine/testing/Harness.h"

#include "engine/core/Camera.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace duel {

// The random generator and the log are shared state: seeding makes runs repeatable, and clearing
// keeps frame from quoting a fault of an earlier harness.
Harness::Harness(std::uint64_t seed, Vec2 screen) : faultsSeen_(hooks::faultCount()) {
  Rand::seed(seed);
  DebugLog::clear();
  engine_.setScreenSize(screen);
}

std::uint64_t Harness::hookFaults() const { return hooks::faultCount() - faultsAtStart_; }

void Harness::frame(float dt) {
  engine_.frame(dt);
  std::uint64_t now = hooks::faultCount();
  if (now == faultsSeen_) return;
  // Noted before the throw, so a test that catches the exception can go on and the next frame
  // throws only for new faults.
  faultsSeen_ = now;
  if (allowHookFaults) return;
  std::string line = "a hook failed (see the debug log)";
  // Searched from the newest line back, so the exception quotes the latest fault.
  for (auto it = DebugLog::lines().rbegin(); it != DebugLog::lines().rend(); ++it)
    if (it->rfind("Hook fault", 0) == 0) {
      line = *it;
      break;
    }
  throw std::runtime_error(line);
}

Harness::~Harness() = default;

Scene& Harness::loadScene(const std::function<void(Scene&)>& builder, int buildIndex, const std::string& name) {
  engine_.scenes.add(buildIndex, name, builder);
  engine_.loadNow(buildIndex);
  return scene();
}

bool Harness::load(int buildIndex) { return engine_.loadNow(buildIndex); }

bool Harness::load(const std::string& sceneName) {
  auto idx = engine_.scenes.indexOf(sceneName);
  return idx && engine_.loadNow(*idx);
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) frame(frameTime);
}

void Harness::stepFrame(float dt) { frame(dt); }

void Harness::run(float seconds) {
  // Rounds to the nearest whole frame: at 1/60 s, 0.51 s is 30.6 frames and runs 31, while 0.005 s
  // runs none.
  int frames = static_cast<int>(seconds / frameTime + 0.5f);
  step(frames);
}

// pred is tested before each frame and once after the last, so a condition that already holds
// costs no frame and one met by the final frame still counts.
bool Harness::runUntil(const std::function<bool()>& pred, float maxSeconds) {
  int frames = static_cast<int>(maxSeconds / frameTime + 0.5f);
  for (int i = 0; i < frames; ++i) {
    if (pred()) return true;
    step();
  }
  return pred();
}

void Harness::press(int finger, Vec2 p) {
  engine_.input.fingerDown(finger, p);
  lastPos_[finger] = p;
}
void Harness::move(int finger, Vec2 p) {
  engine_.input.fingerMove(finger, p);
  lastPos_[finger] = p;
}
void Harness::release(int finger, Vec2 p) {
  engine_.input.fingerUp(finger, p);
  lastPos_.erase(finger);
}
void Harness::release(int finger) {
  auto it = lastPos_.find(finger);
  // A finger with no remembered position lifts at (0, 0).
  release(finger, it == lastPos_.end() ? Vec2(0.f) : it->second);
}

void Harness::tap(Vec2 p, int finger) {
  press(finger, p);
  step();
  release(finger, p);
  step();
}

void Harness::tapKey(Key k, int frames) {
  pressKey(k);
  step(frames);
  releaseKey(k);
  step();
}

void Harness::tapPad(int slot, PadButton b, int frames) {
  pressPad(slot, b);
  step(frames);
  releasePad(slot, b);
  step();
}

Vec2 Harness::worldToScreen(Vec3 world) const {
  if (engine_.scene())
    if (Camera* cam = Camera::main(*engine_.scene())) return cam->worldToScreen(world);
  // On a 1080 x 1920 screen one unit is 192 px, so world (1, 2) lands at (732, 1344).
  float pxPerUnit = engine_.screenSize.y / 10.f;
  return Vec2(engine_.screenSize.x / 2 + world.x * pxPerUnit, engine_.screenSize.y / 2 + world.y * pxPerUnit);
}

void Harness::tapEntity(const std::string& name, int finger) {
  Entity* e = find(name);
  if (!e) throw std::runtime_error("no entity named " + name);
  tap(worldToScreen(e->transform().position()), finger);
}

}  // namespace duel
