/*
 * Holds two process-wide settings, the catalogue order text and the privacy address, in
 * function-local statics made on first use. The order stays unset until text is given or a file is
 * read successfully, and its JSON is not parsed here.
 */
#include "services/RemoteSettings.h"

#include <unistd.h>

#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"

namespace duel {

namespace {
std::optional<std::string>& levels() {
  static std::optional<std::string> l;
  return l;
}
std::string& privacy() {
  static std::string p = RemoteSettings::kDefaultPrivacyUrl;
  return p;
}
constexpr std::size_t kMaxOrderFile = 64 * 1024;  // a catalogue order is a few hundred bytes
}  // namespace

const std::optional<std::string>& RemoteSettings::levelsOrderJson() { return levels(); }
void RemoteSettings::setLevelsOrderJson(std::optional<std::string> json) { levels() = std::move(json); }

bool RemoteSettings::loadLevelsOrderFile(const std::string& path, std::string& error) {
  std::string why, text;
  int fd = PlainFile::openForReading(path, why);
  bool read = fd >= 0 && PlainFile::readAll(fd, kMaxOrderFile, text, why);
  // Closed whether or not the read worked; after a failed open there is no descriptor to close.
  if (fd >= 0) ::close(fd);
  if (!read) {
    error = "the catalogue order file " + quote(path) + " " + why + "; keeping the usual order";
    return false;
  }
  // Reached only after a successful read, so a failure leaves any earlier order in place.
  levels() = std::move(text);
  return true;
}

const std::string& RemoteSettings::privacyPolicyUrl() { return privacy(); }
void RemoteSettings::setPrivacyPolicyUrl(const std::string& url) { privacy() = url; }

}  // namespace duel
