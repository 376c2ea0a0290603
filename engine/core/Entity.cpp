/*
 * Ties components to their entity and keeps their live state in step with the hierarchy.
 * Activating, deactivating or reparenting an entity refreshes its own components first and then
 * its children, down the tree.
 */
#include "engine/core/Entity.h"

#include "engine/core/Scene.h"

namespace duel {

Entity::Entity(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

Entity::~Entity() = default;

Entity* Entity::parent() const { return transform_.parent() ? &transform_.parent()->entity() : nullptr; }

bool Entity::activeInHierarchy() const {
  for (const Entity* e = this; e; e = e->parent())
    if (!e->activeSelf_) return false;
  return true;
}

void Entity::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshLive();
}

void Entity::refreshLive() {
  bool active = activeInHierarchy();
  // Hooks run in here and may add components, which can move the vector's storage; an index
  // survives that where an iterator would not.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->updateLive();
    // Done for components that were already disabled too, since updateLive sees no change in them.
    if (!active) scene_->stopSequencesOf(*c);
  }
  for (Transform* ch : std::vector<Transform*>(transform_.children())) ch->entity().refreshLive();
}

void Entity::destroy(float delay) {
  if (destroying_) return;
  if (delay > 0.f) {
    scene_->destroyLater(*this, delay);
    return;
  }
  scene_->requestDestroy(*this);
}

void Entity::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->entity_ = this;
  components_.push_back(std::move(c));
  scene_->registerComponent(*raw);
  // Runs before the first updateLive, so a component that disables itself in onCreated gets no
  // onEnabled from being attached.
  raw->onCreated();
  raw->updateLive();
}

Entity* Entity::findChild(const std::string& childName) const {
  Transform* t = transform_.findChild(childName);
  return t ? &t->entity() : nullptr;
}

}  // namespace duel
