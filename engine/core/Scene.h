#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/SceneSystem.h"

namespace duel {

class Engine;

// A recipe that builds a template object into a fresh entity: the scenes'
// "copy of a template object". Scene::spawn runs it on a new entity.
using Recipe = std::function<void(Entity&)>;

// A scene owns its entities and runs their frame.
//
// The frame, in this order:
//   1. Input: the frame's touches are read (Engine), then systems' onInput
//      (the interface takes the fingers that land on its widgets).
//   2. Fixed steps of 0.02 s, as many as the accumulated time asks (capped):
//      onPhysicsStep hooks, then systems' onFixedStep (the physics step, whose
//      contact and sensor notices are dispatched after the step).
//   3. Systems' onAfterFixedSteps: "a touch pressed on this collider" notices.
//   4. onFrame hooks of every live component.
//   5. Timed sequences resumed, delayed calls fired, systems' onAdvance (tweens).
//   6. onAfterFrame hooks.
//   7. Deferred destroys, systems' onEndOfFrame; then the engine performs a
//      pending scene load.
//   8. Render: a pure read of the scene, outside this class.
class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  Entity* create(const std::string& name, Entity* parent = nullptr);
  Entity* spawn(const Recipe& recipe, Vec3 position, Entity* parent = nullptr, const std::string& name = "");
  Entity* find(const std::string& name) const;  // active or not; first by creation order
  std::vector<Entity*> findAll(const std::string& name) const;
  template <class T>
  T* findComponent() const {
    for (auto& e : entities_)
      if (!e->isDestroying())
        if (T* t = e->get<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto& e : entities_)
      if (!e->isDestroying())
        for (T* t : e->getAll<T>()) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  std::size_t liveEntityCount() const { return entities_.size(); }

  template <class T>
  T& system() {
    auto key = std::type_index(typeid(T));
    auto it = systemIndex_.find(key);
    if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
    systems_.push_back(std::make_unique<T>(*this));
    systemIndex_[key] = systems_.size() - 1;
    return static_cast<T&>(*systems_.back());
  }
  template <class T>
  T* findSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
  }

  // One frame (steps 1 to 7). dt is the clamped scaled frame time.
  void runFrame(float dt);
  // Destroys everything now (scene unload).
  void clear();

  // Live components in creation order (for systems that need to walk them).
  const std::vector<Component*>& components() const { return components_; }

  // Timed sequences and delayed calls of the scene's components.
  SequenceId startSequence(Component& owner, Sequence s);
  void stopSequence(SequenceId id);
  void stopSequencesOf(const Component& owner);
  bool isSequenceRunning(SequenceId id) const;
  void addCall(Component& owner, const std::string& name, float delay, float interval, std::function<void()> fn);
  void cancelCall(const Component& owner, const std::string& name);
  void cancelCallsOf(const Component& owner);
  bool isCallPending(const Component& owner, const std::string& name) const;
  bool hasCallsOf(const Component& owner) const;
  void destroyLater(Entity& e, float delay);

  std::size_t sequenceCount() const;

 private:
  friend class Entity;
  friend class Component;
  struct SeqEntry {
    SequenceId id;
    Component* owner;
    Sequence::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct CallEntry {
    Component* owner;  // null for scene-level calls (delayed destroys)
    std::string name;
    double at;
    float interval;  // < 0: once
    std::uint64_t frame;
    std::function<void()> fn;
    bool cancelled = false;
  };

  void registerComponent(Component& c);
  void requestDestroy(Entity& e);
  void requestDestroy(Component& c);
  void runStarts();
  void runSequences();
  void runCalls();
  void flushDestroys();
  void destroyEntityNow(Entity& e);
  void destroyComponentNow(Component& c);
  bool resumeSequence(SeqEntry& s);  // false when it has finished

  Engine& engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<Entity*> destroyEntities_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::unique_ptr<SeqEntry>> sequences_;
  std::vector<CallEntry> calls_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
  SequenceId nextSequenceId_ = 1;
  bool clearing_ = false;
  float fixedAccumulator_ = 0.f;
};

}  // namespace duel
