#include "engine/audio/SoundBank.h"

#include "engine/core/Log.h"

namespace duel {

SoundBank::SoundBank() {
  for (StockSound s : kAllStockSounds) {
    auto clip = std::make_shared<const AudioClip>(makeStockSound(s));
    stock_[static_cast<std::size_t>(s)] = clip;
    clips_[clip->name] = clip;
  }
}

SoundBank& SoundBank::get() {
  static SoundBank bank;
  return bank;
}

ClipPtr SoundBank::find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

ClipPtr SoundBank::make(const std::string& name, const ClipRecipe& recipe) {
  if (name.empty() || !recipe) {
    DebugLog::write(name.empty() ? "SoundBank: a clip needs a name" : "SoundBank: no recipe for clip " + name);
    return nullptr;
  }
  if (ClipPtr have = find(name)) return have;
  AudioClip clip = recipe();
  clip.name = name;
  auto shared = std::make_shared<const AudioClip>(std::move(clip));
  clips_[name] = shared;
  return shared;
}

void SoundBank::releaseUnused() {
  std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace duel
