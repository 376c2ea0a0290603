#pragma once
#include <concepts>
#include <memory>

#include "common/EnabledBehaviour.h"
#include "common/pool/InstancePool.h"
#include "common/pool/PoolNotReadyError.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace duel {

// A scene component that pools copies of one template object carrying a T.
//
// The template is a recipe that builds the object from scratch, so every copy
// comes out exactly alike however long the game has been running. Released
// copies are kept inactive and woken again by Get(). Using the pool before
// InitPool has built it throws PoolNotReadyError.
template <class T>
requires std::derived_from<T, Component> && std::default_initializable<T>
class ObjectPoolerBase : public EnabledBehaviour {
 public:
  // Stores the template and builds a new, empty pool in place of any earlier
  // one: `initial` is the room reserved for kept copies (none is made yet),
  // `max` the most copies it keeps, `collectionChecks` its double release
  // guard. A `max` below 1 is refused and leaves no pool (false).
  bool InitPool(Recipe prefab, int initial, int max, bool collectionChecks) {
    _prefab = std::move(prefab);
    _pool.reset();
    if (max < 1) {
      DebugLog::write("'" + entity().name + "': a pool must keep at least 1 object, not " + std::to_string(max) +
                      "; it has no pool.");
      return false;
    }
    typename InstancePool<T>::Hooks hooks{
        [this] { return CreateSetup(); },
        [this](T& obj) { GetSetup(obj); },
        [this](T& obj) { ReleaseSetup(obj); },
        [this](T& obj) { DestroySetup(obj); },
    };
    _pool = std::make_unique<InstancePool<T>>(std::move(hooks), collectionChecks, initial, max);
    return true;
  }

  // A kept copy or a new one, made active; null only when the template
  // makes nothing.
  T* Get() { return Pool().get(); }
  // Makes the copy inactive and keeps it, or destroys it when the pool is full.
  void Release(T* obj) {
    InstancePool<T>& pool = Pool();
    if (obj) pool.release(*obj);
  }

  // How many copies the pool keeps now (0 without a pool).
  int keptCount() const { return _pool ? _pool->keptCount() : 0; }

 protected:
  // A fresh copy of the template; one without a T gets a T.
  virtual T* CreateSetup() {
    if (!_prefab) {
      DebugLog::write("'" + entity().name + "': the pool has no template to copy.");
      return nullptr;
    }
    Entity* copy = scene().spawn(_prefab, Vec3(0.f));
    T* t = copy->get<T>();
    return t ? t : copy->add<T>();
  }
  virtual void GetSetup(T& obj) { obj.entity().setActive(true); }
  virtual void ReleaseSetup(T& obj) { obj.entity().setActive(false); }
  virtual void DestroySetup(T& obj) { obj.entity().destroy(); }

  Recipe _prefab;
  std::unique_ptr<InstancePool<T>> _pool;

 private:
  InstancePool<T>& Pool() {
    if (!_pool) throw PoolNotReadyError();
    return *_pool;
  }
};

}  // namespace duel
