#include "services/RemoteSettings.h"

#include <fstream>
#include <sstream>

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
constexpr std::streamsize kMaxOrderFile = 64 * 1024;  // a catalogue order is a few hundred bytes
}  // namespace

const std::optional<std::string>& RemoteSettings::levelsOrderJson() { return levels(); }
void RemoteSettings::setLevelsOrderJson(std::optional<std::string> json) { levels() = std::move(json); }

bool RemoteSettings::loadLevelsOrderFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the catalogue order file '" + path + "'; keeping the usual order";
    return false;
  }
  std::string text(static_cast<std::size_t>(kMaxOrderFile) + 1, '\0');
  in.read(text.data(), kMaxOrderFile + 1);
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kMaxOrderFile) {
    error = "the catalogue order file '" + path + "' is too large; keeping the usual order";
    return false;
  }
  levels() = text;
  return true;
}

const std::string& RemoteSettings::privacyPolicyUrl() { return privacy(); }
void RemoteSettings::setPrivacyPolicyUrl(const std::string& url) { privacy() = url; }

}  // namespace duel
