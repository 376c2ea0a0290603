/*
 * Validates the screen size and finds the main camera for components that fit themselves to the
 * screen; mainCameraFor asks sizeFor first, so a non-null camera implies a measurable screen.
 */
#include "common/screen/ScreenMetrics.h"

#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace duel::screen {

std::optional<Vec2> sizeFor(const Component& who) {
  Vec2 s = who.scene().engine().screenSize;
  // Infinity would pass the comparisons with zero, hence the separate finite test.
  if (std::isfinite(s.x) && std::isfinite(s.y) && s.x > 0.f && s.y > 0.f) return s;
  std::ostringstream line;
  line << "'" << who.entity().name << "': the screen of " << s.x << " x " << s.y
       << " pixels cannot be measured; nothing is fitted to it.";
  DebugLog::write(line.str());
  return std::nullopt;
}

Camera* mainCameraFor(const Component& who) {
  // sizeFor has already logged the reason here, so nothing more is written.
  if (!sizeFor(who)) return nullptr;
  Camera* cam = Camera::main(who.scene());
  if (!cam)
    DebugLog::write("'" + who.entity().name + "': the scene has no main camera; nothing is fitted to the screen.");
  return cam;
}

}  // namespace duel::screen
