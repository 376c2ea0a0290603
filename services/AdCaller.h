#pragma once

namespace duel {

// The games' door to advertising. On this build no advertisement is ever
// shown: each opportunity is recorded and declined, and every call returns at once.
class AdCaller {
 public:
  static void ShowInterstitial();
  static void ShowLargeBanner();
  static void HideLargeBanner();
  static bool isLargeBannerShown();
  // The timer between time-based advertisements (the menu restarts it when a game starts).
  static void RestartAdTimer();
};

}  // namespace duel
