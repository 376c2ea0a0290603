/*
 * Keeps scene builders by build index plus a single pending request; load and reload only record
 * an index, and takePending hands it over once, leaving the actual switch to its caller.
 */
#include "engine/core/SceneLoader.h"

#include "engine/core/Log.h"

namespace duel {

void SceneLoader::add(int buildIndex, const std::string& name, Builder builder) {
  scenes_[buildIndex] = Entry{name, std::move(builder)};
}

// With a shared name the lowest build index wins, since the map is walked in key order.
std::optional<int> SceneLoader::indexOf(const std::string& name) const {
  for (auto& [i, e] : scenes_)
    if (e.name == name) return i;
  return std::nullopt;
}

std::string SceneLoader::nameOf(int buildIndex) const {
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? std::string() : it->second.name;
}

const SceneLoader::Builder* SceneLoader::builder(int buildIndex) const {
  auto it = scenes_.find(buildIndex);
  return it == scenes_.end() ? nullptr : &it->second.builder;
}

bool SceneLoader::load(int buildIndex) {
  if (!has(buildIndex)) {
    DebugLog::write("No scene at build index " + std::to_string(buildIndex));
    return false;
  }
  // A second request before takePending replaces the first.
  pending_ = buildIndex;
  return true;
}

void SceneLoader::reload() {
  if (active_ >= 0) pending_ = active_;
}

std::optional<int> SceneLoader::takePending() {
  auto p = pending_;
  pending_.reset();
  return p;
}

}  // namespace duel
