#pragma once
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace duel {

// One button of the catalogue grid; touching it opens its game's panel.
class ObjectButton : public Component {
 public:
  Ref<UiImage> objectImg;
  int index = 0;  // its catalogue position

  void SetImage(const Sprite& sprite);
  void SetSelected();
  void SetUnselected() {}
};

}  // namespace duel
