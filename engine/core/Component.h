#pragma once
#include <functional>
#include <string>

#include "engine/core/HookGuard.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace duel {

class Entity;
class Scene;
class Transform;
class Collider;
struct Contact;
struct Touch;

using SequenceId = std::uint64_t;

// A piece of an entity: behaviour, renderer, collider, ... Its hooks are called
// by the scene in the frame order documented in Scene.h. A component is "live"
// while it is enabled and its entity is active in the hierarchy; only live
// components get their per-frame hooks.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isLive() const { return live_; }
  bool isDestroying() const { return destroying_; }
  // Destroys this component at the end of the frame.
  void destroy();

  // Timed sequences (die when the entity is deactivated or destroyed).
  SequenceId runSequence(Sequence s);
  void stopSequence(SequenceId id);
  void stopAllSequences();
  bool isSequenceRunning(SequenceId id) const;

  // Delayed calls, named so they can be cancelled by that name. They keep
  // running while the entity is inactive and die with the component.
  void callLater(const std::string& name, float delay, std::function<void()> fn);
  void callRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
  void cancelCall(const std::string& name);
  void cancelAllCalls();
  bool isCallPending(const std::string& name) const;
  bool isAnyCallPending() const;

  // Lifecycle hooks.
  virtual void onCreated() {}      // right after the component is added
  virtual void onEnabled() {}      // became live
  virtual void onFirstFrame() {}   // before its first frame hook, once
  virtual void onPhysicsStep() {}  // every fixed step (0.02 s)
  virtual void onFrame() {}        // every frame
  virtual void onAfterFrame() {}   // every frame, after sequences and tweens
  virtual void onDisabled() {}     // stopped being live
  virtual void onDestroyed() {}    // about to be deleted

  // Physics notices, delivered after the physics step, also to disabled components.
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onContactEnd(const Contact&) {}
  virtual void onSensorBegin(Collider&) {}
  virtual void onSensorStay(Collider&) {}
  virtual void onSensorEnd(Collider&) {}
  // A finger began this frame on one of this entity's colliders.
  virtual void onPressed(const Touch&) {}

  // Marks a fault in one of its hooks; true the first time for that hook.
  bool noteFault(Hook hook) const {
    std::uint32_t bit = 1u << static_cast<unsigned>(hook);
    bool first = (faultedHooks_ & bit) == 0;
    faultedHooks_ |= bit;
    return first;
  }

 protected:
  Component() = default;

 private:
  friend class Entity;
  friend class Scene;
  void updateLive();

  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool registered_ = false;
  mutable std::uint32_t faultedHooks_ = 0;
};

}  // namespace duel
