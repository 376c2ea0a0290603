#include "bench/StandInGames.h"

#include <cctype>
#include <string>

#include "engine/render/art/TextureCache.h"

namespace duel::bench {

namespace {

// The catalogue's groups by position: five board games, eight sports duels,
// nine arena games and seven reflex contests.
std::string groupAt(std::size_t position) {
  if (position < 5) return "board";
  if (position < 13) return "sports";
  if (position < 22) return "arena";
  return "reflex";
}

// "RedLightGreenLight" -> "Red Light Green Light".
std::string titleOf(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !out.empty()) out += ' ';
    out += c;
  }
  return out;
}

// The button painter, made to forget its cached picture first.
std::function<Sprite()> paintedAfresh(std::function<Sprite()> makeButton) {
  if (!makeButton) return nullptr;
  const std::string key = makeButton().name;  // paintSprite names a sprite after its cache key
  return [makeButton, key] {
    art::TextureCache::shared().forget(key);
    return makeButton();
  };
}

}  // namespace

std::vector<const GameEntry*> realGames() {
  static const std::vector<const GameEntry*> real = GameRegistry::games();
  return real;
}

void fillCatalogueWithStandIns() {
  const std::vector<const GameEntry*> real = realGames();
  if (real.empty()) return;
  for (const GameEntry* g : real) {
    GameEntry again = *g;
    again.makeButton = paintedAfresh(g->makeButton);
    GameRegistry::add(std::move(again));
  }
  const auto& names = GameRegistry::catalogueOrder();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (GameRegistry::find(names[i])) continue;
    const std::string group = groupAt(i);
    const GameEntry* source = real[i % real.size()];
    for (const GameEntry* g : real)
      if (g->group == group) source = g;
    GameEntry e = *source;
    e.name = names[i];
    e.title = titleOf(names[i]);
    e.group = group;
    GameRegistry::add(std::move(e));
  }
}

}  // namespace duel::bench
