#include "shell/keys/KeyHints.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
constexpr float kFont = 40.f;
constexpr Vec2 kTextBox{1000.f, 130.f};  // for one line of words
constexpr float kLineHeight = 50.f;       // each line more
constexpr float kFromEdge = 0.2f;  // clear of the score texts and the back button
// Half the clear middle between the count-down's two pictures, a little in.
constexpr float kCountDownGap = 265.f;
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
// The shade grows with the number of lines. Over the count-down it sits in
// the clear middle between the two sides' pictures, against its own side's;
// once play is open, near its player's edge, clear of the play in the middle.
void place(UiText& text, Side side, bool overCountDown) {
  const auto lines = static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n'));
  const Vec2 size{kTextBox.x, kTextBox.y + lines * kLineHeight};
  const float away = side == Side::Red ? -1.f : 1.f;  // from the middle towards the side's edge
  RectLayout* layout = text.entity().parent()->get<RectLayout>();
  if (overCountDown)
    layout->anchorAt({0.5f, 0.5f}, size, {0.f, away * (kCountDownGap - size.y / 2.f)});
  else
    layout->anchorAt({0.5f, 0.5f + away * (0.5f - kFromEdge)}, size);
}
}  // namespace

std::string KeyHints::words(Side side, const SideKeys& k, InputDevice device) {
  const bool red = side == Side::Red;
  const bool pad = device == InputDevice::Pad;
  std::string out;
  auto add = [&](const std::string& key, const std::string& what) {
    if (what.empty()) return;
    if (!out.empty()) out += "\n";  // one binding a line: none is split by wrapping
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
    placedOver_.reset();
  }
  if (placedOver_ != panelUp) {
    place(*redText, Side::Red, panelUp);
    place(*blueText, Side::Blue, panelUp);
    placedOver_ = panelUp;
  }
  redText->entity().parent()->setActive(shown);
  blueText->entity().parent()->setActive(shown && GameManager::Instance().IsPlayerVsPlayer);
}

}  // namespace duel
