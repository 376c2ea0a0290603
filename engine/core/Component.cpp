/*
 * Derives one live flag from the component's own switches and its entity's state, and calls the
 * enable and disable hooks only when that flag changes. Sequences and delayed calls are passed to
 * the scene with this component as their owner, which is how they can later be stopped or
 * cancelled together.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace duel {

Transform& Component::transform() const { return entity_->transform(); }
Scene& Component::scene() const { return entity_->scene(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  updateLive();
}

void Component::updateLive() {
  bool should = enabled_ && !destroying_ && entity_->activeInHierarchy();
  if (should == live_) return;
  // Stored before the hooks run: if onEnabled calls setEnabled(false), the nested call sees a live
  // component and runs onDisabled.
  live_ = should;
  if (live_) {
    if (!started_) scene().pendingStart_.push_back(this);
    onEnabled();
  } else {
    onDisabled();
  }
}

void Component::destroy() { scene().requestDestroy(*this); }

SequenceId Component::runSequence(Sequence s) { return scene().startSequence(*this, std::move(s)); }
void Component::stopSequence(SequenceId id) { scene().stopSequence(id); }
void Component::stopAllSequences() { scene().stopSequencesOf(*this); }
bool Component::isSequenceRunning(SequenceId id) const { return scene().isSequenceRunning(id); }

void Component::callLater(const std::string& name, float delay, std::function<void()> fn) {
  scene().addCall(*this, name, delay, -1.f, std::move(fn));
}
void Component::callRepeating(const std::string& name, float delay, float interval, std::function<void()> fn) {
  // callLater passes -1 as its interval, so a negative one is raised to 0 here to keep a repeating
  // call distinct from a single one.
  scene().addCall(*this, name, delay, interval < 0.f ? 0.f : interval, std::move(fn));
}
void Component::cancelCall(const std::string& name) { scene().cancelCall(*this, name); }
void Component::cancelAllCalls() { scene().cancelCallsOf(*this); }
bool Component::isCallPending(const std::string& name) const { return scene().isCallPending(*this, name); }
bool Component::isAnyCallPending() const { return scene().hasCallsOf(*this); }

}  // namespace duel
