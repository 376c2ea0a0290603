/*
 * Runs the game around two scenes: the loaded one, replaced on each load, and the kept one, which
 * lives as long as the engine. A frame advances the clock, then input, then both scenes, and
 * performs a pending load last, so that load does not delete a scene in the middle of its own
 * frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace duel {

namespace {
Engine* current = nullptr;
}

Clock& gameClock() { return Engine::get().clock; }

Engine::Engine() {
  if (current) throw std::logic_error("only one engine may run at a time");
  current = this;
  kept_ = std::make_unique<Scene>(*this, -1, "Kept");
}

Engine::~Engine() {
  // The current pointer is cleared last, so code run while the scenes are torn down can still
  // reach the engine.
  if (scene_) scene_->clear();
  scene_.reset();
  kept_.reset();
  current = nullptr;
}

Engine& Engine::get() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::exists() { return current != nullptr; }

void Engine::setScreenSize(Vec2 px) {
  // At least one pixel each way, which keeps divisions by the screen size finite.
  px = glm::max(px, Vec2(1.f));
  if (px == screenSize) return;
  screenSize = px;
  screenResized.raise();
}

bool Engine::loadNow(int buildIndex) {
  if (!scenes.has(buildIndex)) return false;
  performLoad(buildIndex);
  return true;
}

void Engine::performLoad(int index) {
  if (scene_) scene_->clear();
  scene_.reset();
  input.reset();
  clock.sceneTime = 0.0;
  clock.unscaledSceneTime = 0.0;
  scenes.setActive(index);
  scene_ = std::make_unique<Scene>(*this, index, scenes.nameOf(index));
  freshScene_ = true;
  ++loadCount_;
  if (auto* b = scenes.builder(index)) (*b)(*scene_);
  // Loops over a copy, so a callback may add another; the new one is first called on the next
  // load.
  for (auto& f : std::vector(sceneLoaded)) f(*scene_);
}

void Engine::frame(float rawDt) {
  // A hitch of 0.5 s counts as 1/3 s; at timeScale 0.5 the scenes then advance by 1/6 s.
  float unscaled = std::clamp(rawDt, 0.f, Clock::kMaxFrameTime);
  if (freshScene_) unscaled = 0.f;  // a scene's first frame starts its clock at 0
  freshScene_ = false;
  clock.unscaledFrameTime = unscaled;
  clock.frameTime = unscaled * clock.timeScale;
  clock.sceneTime += clock.frameTime;
  clock.unscaledSceneTime += unscaled;
  clock.runTime += clock.frameTime;
  ++clock.frameCount;

  input.beginFrame();
  if (scene_) scene_->runFrame(clock.frameTime);
  kept_->runFrame(clock.frameTime);

  if (auto next = scenes.takePending()) performLoad(*next);
}

}  // namespace duel
