#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace duel {

class Scene;

// A scene object: a name, a transform, components, children. Owned by its
// scene; other code holds it through Ref<Entity>.
class Entity : public Tracked {
 public:
  Entity(Scene& scene, std::string name);
  ~Entity() override;

  std::string name;
  std::string tag;
  int layer = 0;  // physics layer, 0 … 31

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Entity* parent() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  // Destroys the entity, its components and its children at the end of this
  // frame, or after a delay in game time.
  void destroy(float delay = 0.f);
  bool isDestroying() const { return destroying_; }

  template <class T, class... Args>
  T* add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (!c->isDestroying())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->isDestroying())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This entity first, then its children depth first; inactive ones included.
  template <class T>
  T* getInChildren() const {
    if (T* t = get<T>()) return t;
    for (Transform* ch : transform_.children())
      if (T* t = ch->entity().getInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren() const {
    std::vector<T*> out = getAll<T>();
    for (Transform* ch : transform_.children()) {
      auto more = ch->entity().getAllInChildren<T>();
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
  template <class T>
  T* getInParents() const {
    for (const Entity* e = this; e; e = e->parent())
      if (T* t = e->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a child by name (direct children first, then deeper).
  Entity* findChild(const std::string& childName) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  void refreshLive();  // recompute live state of own and children's components
  void onParentChanged() { refreshLive(); }

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;
};

}  // namespace duel
