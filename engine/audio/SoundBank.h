#pragma once
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockSound.h"

namespace duel {

// Makes a clip, usually with Synth::render.
using ClipRecipe = std::function<AudioClip()>;

// The run's clips, each made once and shared. The stock sounds are made when
// the bank is first used (the app does that at start-up); games add their
// own under a name of their choosing.
class SoundBank {
 public:
  static SoundBank& get();

  ClipPtr stock(StockSound s) const { return stock_[static_cast<std::size_t>(s)]; }
  // The clip made under `name` (stock names included), or null.
  ClipPtr find(const std::string& name) const;
  // The clip under `name`; the recipe runs only the first time. An empty name
  // or recipe gives null and a line in the debug log.
  ClipPtr make(const std::string& name, const ClipRecipe& recipe);
  // Lets go of games' clips that nothing plays or holds any more.
  void releaseUnused();
  std::size_t size() const { return clips_.size(); }

 private:
  SoundBank();

  std::array<ClipPtr, std::size(kAllStockSounds)> stock_;
  std::unordered_map<std::string, ClipPtr> clips_;
};

}  // namespace duel
