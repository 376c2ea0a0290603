#include "common/motion/FPSCounter.h"

#include <charconv>

#include "engine/core/Clock.h"

namespace duel {

void FPSCounter::onFrame() {
  if (!fpsText) return;
  float dt = gameClock().unscaledFrameTime;
  // The first frame of a scene takes no time: it keeps the last value.
  if (direct && dt > 0.f) fps = 1.f / dt;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, fps);
  fpsText->text.assign(buf, ec == std::errc() ? end : buf);
}

}  // namespace duel
