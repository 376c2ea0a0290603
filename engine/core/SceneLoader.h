#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace duel {

class Scene;

// Scenes by build index. A load is deferred to the end of the frame.
class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;

  void add(int buildIndex, const std::string& name, Builder builder);
  bool has(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
  std::optional<int> indexOf(const std::string& name) const;
  std::string nameOf(int buildIndex) const;
  int count() const { return static_cast<int>(scenes_.size()); }
  const Builder* builder(int buildIndex) const;

  // Asks for a load at the end of this frame. An unknown index is refused
  // (false) and logged; the active scene stays.
  bool load(int buildIndex);
  void reload();
  int activeIndex() const { return active_; }
  std::string activeName() const { return nameOf(active_); }

  std::optional<int> takePending();
  void setActive(int index) { active_ = index; }

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::map<int, Entry> scenes_;
  int active_ = -1;
  std::optional<int> pending_;
};

}  // namespace duel
