#pragma once
#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace duel {

// Releasing an instance that the pool already keeps, with the pool's double
// release guard on.
class PoolDoubleReleaseError : public std::logic_error {
 public:
  PoolDoubleReleaseError() : std::logic_error("This object is already back in its pool.") {}
};

// The store behind a pool component: released instances of T are kept (up to
// maxKept) and handed out again, newest first; the hooks make, wake, put to
// sleep and get rid of instances. Instances are components held weakly: one
// that the scene destroyed (or is about to) while it was kept counts as
// absent and is skipped.
template <class T>
requires std::derived_from<T, Component>
class InstancePool {
 public:
  struct Hooks {
    std::function<T*()> create;  // may give null when nothing can be made
    std::function<void(T&)> get;
    std::function<void(T&)> release;
    std::function<void(T&)> destroy;
  };

  // maxKept must be at least 1 (the pool component checks it).
  InstancePool(Hooks hooks, bool collectionChecks, int initialCapacity, int maxKept)
      : hooks_(std::move(hooks)), collectionChecks_(collectionChecks), maxKept_(maxKept) {
    kept_.reserve(static_cast<std::size_t>(std::clamp(initialCapacity, 0, maxKept_)));
  }

  // A kept instance, or a new one; null only when none could be made.
  T* get() {
    T* obj = nullptr;
    while (!obj && !kept_.empty()) {
      obj = usable(kept_.back());
      kept_.pop_back();
    }
    if (!obj) obj = hooks_.create();
    if (obj) hooks_.get(*obj);
    return obj;
  }

  void release(T& obj) {
    if (isKept(obj)) {
      // Keeping it twice would hand the same instance out to two callers.
      if (collectionChecks_) throw PoolDoubleReleaseError();
      DebugLog::write("InstancePool: an object released twice is kept only once.");
      return;
    }
    hooks_.release(obj);
    pruneDestroyed();
    if (static_cast<int>(kept_.size()) < maxKept_)
      kept_.emplace_back(&obj);
    else
      hooks_.destroy(obj);
  }

  int keptCount() const {
    return static_cast<int>(std::count_if(kept_.begin(), kept_.end(), [](const Ref<T>& r) { return usable(r); }));
  }
  int maxKept() const { return maxKept_; }
  bool collectionChecks() const { return collectionChecks_; }

 private:
  bool isKept(const T& obj) const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const Ref<T>& r) { return r.get() == &obj; });
  }
  static T* usable(const Ref<T>& r) {
    T* t = r.get();
    return t && !t->isDestroying() && !t->entity().isDestroying() ? t : nullptr;
  }
  void pruneDestroyed() {
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), [](const Ref<T>& r) { return !usable(r); }), kept_.end());
  }

  Hooks hooks_;
  bool collectionChecks_;
  int maxKept_;
  std::vector<Ref<T>> kept_;
};

}  // namespace duel
