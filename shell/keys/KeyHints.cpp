#include "shell/keys/KeyHints.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
constexpr float kFont = 40.f;
constexpr Vec2 kTextBox{1000.f, 130.f};
constexpr float kFromEdge = 0.2f;  // clear of the score texts and the back button
const Color kShade = Color(0.f, 0.f, 0.f, 0.55f);

UiText* hintText(Entity& canvas, const std::string& name, float y, bool turned) {
  UiImage* back = UiFactory::image(canvas, name, kShade);
  back->raycastTarget = false;
  back->entity().get<RectLayout>()->anchorAt({0.5f, y}, kTextBox);
  if (turned) back->entity().transform().setLocalEuler({0, 0, 180});
  UiText* t = UiFactory::text(back->entity(), "Words", "", kFont);
  t->entity().get<RectLayout>()->stretch({16.f, 8.f, 16.f, 8.f});
  t->color = colors::white;
  t->raycastTarget = false;
  return t;
}
}  // namespace

std::string KeyHints::words(Side side, const SideKeys& k, InputDevice device) {
  const bool red = side == Side::Red;
  const bool pad = device == InputDevice::Pad;
  std::string out;
  auto add = [&](const std::string& key, const std::string& what) {
    if (what.empty()) return;
    if (!out.empty()) out += "    ";
    out += key + "  " + what;
  };
  if (k.aim != SideKeys::Aim::Fixed) add(pad ? "Stick" : red ? "W A S D" : "Arrows", k.move);
  add(pad ? "Bottom button" : red ? "Space" : "Enter", k.main);
  add(pad ? "Right button" : red ? "Left Shift" : "Right Shift", k.second);
  return out;
}

KeyHints* KeyHints::build(Scene& s, const GameKeys& keys) {
  Canvas* canvas = UiFactory::canvas(s, "KeyHintCanvas", kSortOrder);
  auto* hints = canvas->entity().add<KeyHints>();
  hints->keys = keys;
  hints->redText = hintText(canvas->entity(), "RedKeys", kFromEdge, false);
  hints->blueText = hintText(canvas->entity(), "BlueKeys", 1.f - kFromEdge, true);
  hints->redText->entity().parent()->setActive(false);
  hints->blueText->entity().parent()->setActive(false);
  Entity* panel = s.find("CountDownPanel");
  hints->panel = panel ? panel : s.find("StartPanel");
  return hints;
}

void KeyHints::onFrame() {
  if (!redText || !blueText) return;
  const double now = gameClock().sceneTime;
  const bool panelUp = panel && panel->activeInHierarchy();
  if (panelUp) closedAt_ = now;
  const InputDevice device = scene().engine().input.controls().lastDevice();
  const bool shown = device != InputDevice::Touch && (panelUp || now < closedAt_ + kLinger);
  if (device != shownFor_ && device != InputDevice::Touch) {
    redText->text = words(Side::Red, keys.red, device);
    blueText->text = words(Side::Blue, keys.blue, device);
    shownFor_ = device;
  }
  redText->entity().parent()->setActive(shown);
  blueText->entity().parent()->setActive(shown && GameManager::Instance().IsPlayerVsPlayer);
}

}  // namespace duel
