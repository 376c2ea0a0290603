#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace duel {

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {}

TweenSystem::~TweenSystem() {
  auto all = std::move(tweens_);
  for (auto& t : all) {
    t->stop(false);
    t->release();
  }
}

TweenRef TweenSystem::start(std::unique_ptr<TweenMotion> motion, const Tracked& target, float seconds) {
  auto t = std::make_shared<Tween>(std::move(motion), target, seconds, scene_.engine().clock.frameCount);
  tweens_.push_back(t);
  return TweenRef(std::move(t));
}

std::vector<std::shared_ptr<Tween>> TweenSystem::matching(const Tracked& target) const {
  std::vector<std::shared_ptr<Tween>> out;
  for (auto& t : tweens_)
    if (t->follows(target)) out.push_back(t);
  return out;
}

int TweenSystem::stopTweensOf(const Tracked& target, bool complete) {
  // A snapshot: completion callbacks may start or stop tweens meanwhile.
  auto hit = matching(target);
  for (auto& t : hit) t->stop(complete);
  return static_cast<int>(hit.size());
}

int TweenSystem::pauseTweensOf(const Tracked& target) {
  auto hit = matching(target);
  for (auto& t : hit) t->pause();
  return static_cast<int>(hit.size());
}

int TweenSystem::resumeTweensOf(const Tracked& target) {
  auto hit = matching(target);
  for (auto& t : hit) t->resume();
  return static_cast<int>(hit.size());
}

bool TweenSystem::isTweening(const Tracked& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->follows(target); });
}

void TweenSystem::stopAll(bool complete) {
  auto all = tweens_;
  for (auto& t : all) t->stop(complete);
}

std::size_t TweenSystem::liveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->isDone() && t->targetsAlive(); }));
}

void TweenSystem::onAdvance(float dt) {
  const Clock& c = scene_.engine().clock;
  // By index with a copy of each pointer: callbacks may start tweens (which
  // wait for the next frame) and stop others while this runs.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (!hooks::guarded(nullptr, Hook::Tween, [&] { t->advance(dt, c.unscaledFrameTime, c.frameCount); }))
      t->stop(false);  // a tween that failed once is over
  }
  dropEnded();
}

void TweenSystem::onEndOfFrame() {
  // Targets destroyed this frame end their tweens now, not a frame later.
  for (auto& t : tweens_)
    if (!t->targetsAlive()) t->stop(false);
  dropEnded();
}

void TweenSystem::dropEnded() {
  auto ended = std::stable_partition(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->isDone(); });
  for (auto it = ended; it != tweens_.end(); ++it) (*it)->release();
  tweens_.erase(ended, tweens_.end());
}

}  // namespace duel
