#include "engine/render/AnimationPlayer.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace duel {

namespace {
constexpr int kMaxPassesPerFrame = 1000;  // a tiny looping clip cannot stall a frame

// The events in [from, to] (or (from, to] unless fromIncluded), in time order.
void collect(const KeyframeClip& clip, float from, float to, bool fromIncluded,
             std::vector<std::function<void()>>& out) {
  for (const KeyframeClip::Event& e : clip.events())
    if ((e.time > from || (fromIncluded && e.time >= from)) && e.time <= to && e.call) out.push_back(e.call);
}
}  // namespace

KeyframeClip& AnimationPlayer::addClip(KeyframeClip c) {
  std::string key = c.name;
  auto [it, fresh] = clips_.try_emplace(key, c);
  if (!fresh) {
    it->second = std::move(c);
    if (key == currentName_) ++generation_;  // events of the old clip are not fired any more
  }
  return it->second;
}

KeyframeClip* AnimationPlayer::clip(const std::string& name) {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

const KeyframeClip* AnimationPlayer::current() const {
  auto it = clips_.find(currentName_);
  return it == clips_.end() ? nullptr : &it->second;
}

bool AnimationPlayer::play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    DebugLog::write("AnimationPlayer on '" + entity().name + "': no clip named '" + name + "'");
    return false;
  }
  currentName_ = name;
  playing_ = true;
  ++generation_;
  reset();
  return true;
}

void AnimationPlayer::stop() {
  playing_ = false;
  ++generation_;
}

void AnimationPlayer::reset() {
  ++generation_;
  time_ = 0.f;
  atPassStart_ = true;
  if (const KeyframeClip* c = current()) c->apply(entity(), 0.f);
}

float AnimationPlayer::normalizedTime() const {
  const KeyframeClip* c = current();
  float len = c ? c->length() : 0.f;
  return len > 0.f ? std::clamp(time_ / len, 0.f, 1.f) : 0.f;
}

void AnimationPlayer::onFirstFrame() {
  if (!playOnStart.empty() && !playing_) play(playOnStart);
}

void AnimationPlayer::onFrame() { advance(gameClock().frameTime); }

void AnimationPlayer::advance(float dt) {
  const KeyframeClip* c = current();
  if (!playing_ || !c) return;
  float len = c->length();
  float from = time_;
  float to = time_ + dt * std::max(speed, 0.f);
  bool fromIncluded = atPassStart_;
  atPassStart_ = false;
  std::vector<std::function<void()>> due;

  if (len <= 0.f) {
    // Nothing to move through: one pose, its events once.
    collect(*c, 0.f, 0.f, fromIncluded, due);
    time_ = 0.f;
    if (!c->loop) playing_ = false;
  } else if (!c->loop) {
    to = std::min(to, len);
    collect(*c, from, to, fromIncluded, due);
    time_ = to;
    if (to >= len) playing_ = false;
  } else {
    int passes = 0;
    while (to >= len && passes < kMaxPassesPerFrame) {
      collect(*c, from, len, fromIncluded, due);
      to -= len;
      from = 0.f;
      fromIncluded = true;
      ++passes;
    }
    if (to >= len) to = std::fmod(to, len);
    collect(*c, from, to, fromIncluded, due);
    time_ = to;
  }
  c->apply(entity(), time_);

  // An event may play, stop or reset this player, or replace its clip: the
  // rest of this frame's events then belong to a pass that no longer runs.
  std::uint64_t gen = generation_;
  for (auto& call : due) {
    call();
    if (generation_ != gen) return;
  }
}

}  // namespace duel
