#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace duel {

// Application-wide settings the games may touch.
class AppSettings {
 public:
  int targetFrameRate = 60;
  // The display's refresh rate, as the app finds it (60 where it cannot tell).
  int displayFrameRate = 60;
  int qualityLevel = 2;  // 0 is the lowest

  // The platform's low-memory notice (SDL's event in the app).
  Event<> lowMemory;
  // Frees what nothing references (textures, clips); the renderer binds it.
  std::function<void()> unloadUnusedAssets;
  void unloadUnused() {
    if (unloadUnusedAssets) unloadUnusedAssets();
  }

  // Opens a web address in the system browser. Only http: and https:
  // addresses are passed on; anything else is refused (false).
  bool openUrl(const std::string& url);
  static bool isWebAddress(const std::string& url);
  // The app sets this to the system's opener; tests read lastOpenedUrl.
  std::function<void(const std::string&)> urlOpener;
  std::string lastOpenedUrl;
};

}  // namespace duel
