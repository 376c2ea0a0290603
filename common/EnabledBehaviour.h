#pragma once
#include "engine/core/Component.h"

namespace duel {

// A behaviour whose "when enabled" step reads values the scene sets.
//
// A scene builder fills a component's fields after add<>() returns, and
// add<>() already enables it, so acting in onEnabled would see only the
// defaults. The first enabling is therefore put off to the component's first
// frame (the scene clock has not moved by then); every later enabling, when
// the game switches the object off and on again, acts at once. The "when
// disabled" step only follows a "when enabled" one, so an object switched
// off while its scene is built is left as the builder made it.
class EnabledBehaviour : public Component {
 public:
  void onEnabled() final {
    if (setUp_) enable();
  }
  void onFirstFrame() final {
    setUp_ = true;
    enable();
  }
  void onDisabled() final {
    if (!on_) return;
    on_ = false;
    whenDisabled();
  }

 protected:
  // Each time the behaviour becomes live, with the scene's values in place.
  virtual void whenEnabled() {}
  // Each time it stops being live after a whenEnabled.
  virtual void whenDisabled() {}

 private:
  void enable() {
    on_ = true;
    whenEnabled();
  }
  bool setUp_ = false;
  bool on_ = false;
};

}  // namespace duel
