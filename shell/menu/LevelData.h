#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace duel {

class Scene;

// The catalogue order that may come with the remote settings: for each
// catalogue position, the index (in the scene's own order) of the entry to
// show there. Levels = [2, 0, 1] shows the third game first, then the first,
// then the second.
struct LevelData {
  std::vector<int> Levels;

  // Reads {"Levels": [2, 0, 1]}. Anything else (other members, numbers no
  // double holds, any bytes at all) gives nothing and `why` says what is
  // wrong with it; it never throws.
  static std::optional<LevelData> Parse(const std::string& json, std::string& why);

  // The remote order when one is set and fits a list of `length` entries:
  // as many indices as entries, each inside 0 … length − 1 (a repeated index
  // shows that entry twice). Otherwise nothing: the scene keeps its order,
  // and a bad order is reported in one line per scene, however many lists ask.
  static std::optional<LevelData> ForList(Scene& scene, std::size_t length);

  // Entry i becomes the old entry Levels[i]; `temp` keeps the old order.
  // Only for an order that ForList accepted for this length.
  template <class T>
  void Reorder(std::vector<T>& items, std::vector<T>& temp) const {
    temp = items;
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = temp[static_cast<std::size_t>(Levels[i])];
  }
};

}  // namespace duel
