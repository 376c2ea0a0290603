/*
 * Records advertising calls in ReportLog and shows nothing; the banner calls also set a flag, so
 * isLargeBannerShown tells whether show or hide was asked for last.
 */
#include "services/AdCaller.h"

#include "services/ReportLog.h"

namespace duel {

namespace {
bool bannerShown = false;
}

void AdCaller::ShowInterstitial() { ReportLog::record("Interstitial", {"declined"}); }

void AdCaller::ShowLargeBanner() {
  bannerShown = true;
  ReportLog::record("Banner", {"show"});
}

void AdCaller::HideLargeBanner() {
  bannerShown = false;
  ReportLog::record("Banner", {"hide"});
}

bool AdCaller::isLargeBannerShown() { return bannerShown; }

void AdCaller::RestartAdTimer() { ReportLog::record("AdTimer", {"restart"}); }

}  // namespace duel
