/*
 * Hands a touch on the button to the menu singleton, which is given the index before its panel is
 * shown.
 */
#include "shell/menu/ObjectButton.h"

#include "shell/menu/MenuManager.h"

namespace duel {

void ObjectButton::SetImage(const Sprite& sprite) {
  if (objectImg) objectImg->sprite = sprite;
}

void ObjectButton::SetSelected() {
  MenuManager* menu = MenuManager::inst.get();
  if (!menu) return;
  menu->SetGamePanel(index);
  menu->GamePanel(true);
  menu->Click();
}

}  // namespace duel
