#pragma once
#include "common/pool/ObjectPoolController.h"
#include "engine/core/Component.h"

namespace duel {

// The scene's registry of the score pop-up pools. The first one made becomes
// `inst`; a second one, while the first lives, destroys its own object. A
// destroyed registry counts as absent, so the next scene's takes its place.
class ObjectPoolManager : public Component {
 public:
  static inline Ref<ObjectPoolManager> inst;

  Ref<ObjectPoolController> p1Score;        // red gains
  Ref<ObjectPoolController> p2Score;        // blue gains
  Ref<ObjectPoolController> p1ScoreReduce;  // red losses
  Ref<ObjectPoolController> p2ScoreReduce;  // blue losses

  void onCreated() override;
};

}  // namespace duel
