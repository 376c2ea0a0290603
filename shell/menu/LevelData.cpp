/*
 * Turns the remote catalogue order into a list of indices, or into nothing when the usual order
 * should stay. Parse checks the JSON's shape without knowing how many games there are; ForList
 * then checks the list against that number. A single bad entry rejects the whole order, and the
 * reason is written out once per scene.
 */
#include "shell/menu/LevelData.h"

#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/RemoteSettings.h"

namespace duel {

namespace {

// Remembers that this visit of the menu has already said why it ignores the
// order: the catalogue and the tutorials both ask, the player reads it once.
struct OrderNotice : SceneSystem {
  // The scene owns this, so a newly built scene starts with the notice unsaid.
  explicit OrderNotice(Scene&) {}
  bool said = false;
};

void refuse(Scene& scene, const std::string& why) {
  OrderNotice& notice = scene.system<OrderNotice>();
  if (notice.said) return;
  notice.said = true;
  std::string line = "Catalogue order ignored: " + why + "; keeping the usual order";
  std::fprintf(stderr, "%s\n", line.c_str());
  DebugLog::write(line);
}

}  // namespace

std::optional<LevelData> LevelData::Parse(const std::string& json, std::string& why) {
  nlohmann::json doc;
  // The parse_error handler must come first: it derives from the general exception, which would
  // otherwise catch it and lose the byte position.
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    why = "it is not valid JSON (byte " + std::to_string(e.byte) + ")";
    return std::nullopt;
  } catch (const nlohmann::json::exception&) {
    // Valid syntax the reader still cannot hold, such as a number beyond a double (1e400).
    why = "it holds a value that cannot be read (a number out of range?)";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    why = "it is not a JSON object";
    return std::nullopt;
  }
  auto levels = doc.find("Levels");
  if (levels == doc.end() || !levels->is_array()) {
    why = "it has no \"Levels\" list";
    return std::nullopt;
  }
  // "Levels" is known to be present here, so a size above one means something else is there too.
  if (doc.size() > 1) {
    why = "it holds members other than \"Levels\"";
    return std::nullopt;
  }
  if (levels->empty()) {
    why = "its \"Levels\" list is empty";
    return std::nullopt;
  }
  LevelData data;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    const nlohmann::json& v = (*levels)[i];
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // type before narrowing to int. 3000000000 is refused rather than wrapped, and 2.0 is refused
    // as a float; -1 passes here and is caught by the range check in ForList.
    bool fits = v.is_number_integer() &&
                (v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                        : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX);
    if (!fits) {
      why = "entry " + std::to_string(i) + " of \"Levels\" is not a catalogue index";
      return std::nullopt;
    }
    data.Levels.push_back(v.get<int>());
  }
  return data;
}

std::optional<LevelData> LevelData::ForList(Scene& scene, std::size_t length) {
  const std::optional<std::string>& text = RemoteSettings::levelsOrderJson();
  if (!text) return std::nullopt;  // none has arrived: the usual order, nothing to say
  std::string why;
  std::optional<LevelData> data = Parse(*text, why);
  // Parse refuses an empty list, so a length of 0 always fails here and length - 1 below can't
  // wrap.
  if (data && data->Levels.size() != length) {
    why = "its \"Levels\" list has " + std::to_string(data->Levels.size()) + " entries for " +
          std::to_string(length) + " games";
    data.reset();
  }
  if (data)
    for (int index : data->Levels)
      if (index < 0 || static_cast<std::size_t>(index) >= length) {
        why = "index " + std::to_string(index) + " in \"Levels\" is outside 0 to " + std::to_string(length - 1);
        // This destroys the vector being looped over, so the loop must be left at once.
        data.reset();
        break;
      }
  if (!data) refuse(scene, why);
  return data;
}

}  // namespace duel
