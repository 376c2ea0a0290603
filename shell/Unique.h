#pragma once
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace duel {

// The "one per scene" rule of managers and registries: the first one
// registers itself in the class-wide `inst`; a second one, while the first
// is alive, destroys its own entity. A destroyed one counts as absent, so the
// next scene's takes its place.
template <class T>
struct Unique {
  static inline Ref<T> inst;

  static bool claim(T* self) {
    if (inst && inst.get() != self) {
      self->entity().destroy();
      return false;
    }
    inst = Ref<T>(self);
    return true;
  }
};

}  // namespace duel
