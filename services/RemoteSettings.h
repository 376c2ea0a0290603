#pragma once
#include <optional>
#include <string>

namespace duel {

// Settings that would come from the remote configuration service. On this
// build the catalogue order comes from a local file (--levels-order).
class RemoteSettings {
 public:
  // The text of the catalogue order, when one was supplied.
  static const std::optional<std::string>& levelsOrderJson();
  static void setLevelsOrderJson(std::optional<std::string> json);
  // Reads the file; a missing, unreadable or oversized file, or anything
  // but a regular file (a FIFO is never waited on), keeps no order and says why.
  static bool loadLevelsOrderFile(const std::string& path, std::string& error);

  static const std::string& privacyPolicyUrl();
  static void setPrivacyPolicyUrl(const std::string& url);
  static constexpr const char* kDefaultPrivacyUrl = "https://duelbox.example/privacy";
};

}  // namespace duel
