/*
 * Gates web addresses: one is checked by scheme and characters, then recorded, then handed to the
 * bound opener.
 */
#include "engine/core/AppSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace duel {

bool AppSettings::isWebAddress(const std::string& url) {
  std::string lower(url.size(), ' ');
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  if (!scheme) return false;
  // No control characters or spaces: they have no place in an address.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool AppSettings::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    DebugLog::write("Refused to open a non-web address");
    return false;
  }
  // Recorded before the opener check, so it is set even when no opener is bound.
  lastOpenedUrl = url;
  if (urlOpener) urlOpener(url);
  return true;
}

}  // namespace duel
