/*
 * Rebuilds the list of reachable controls each frame and lets the direction and main keys act on
 * the highlighted one. candidates picks the controls, onFrame turns a key into a move, a slider
 * step or a click, and select redraws the highlight and has keepInView scroll to it. The selection
 * and its frame last between frames, so a selection that has left the list is dropped before the
 * keys are read.
 */
#include "shell/menu/MenuKeyboard.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "shell/keys/KeyFingers.h"
#include "shell/menu/MenuManager.h"

namespace duel {

namespace {
constexpr float kFrameOut = 14.f;  // reference units the highlight stands out around a button
const Color kFrameColor{1.f, 0.85f, 0.2f, 1.f};

// Needs a RectLayout on the control's entity; candidates leaves out controls that have none.
Vec2 centreOf(const UiControl& c) {
  const Vec4 r = c.entity().get<RectLayout>()->screenRect();
  return {r.x + r.z / 2, r.y + r.w / 2};
}

bool under(const Entity& e, const Entity* root) {
  for (const Entity* p = &e; p; p = p->parent())
    if (p == root) return true;
  return false;
}
}  // namespace

void MenuKeyboard::attach(Scene& s) { s.create("MenuKeyboard")->add<MenuKeyboard>(); }

std::vector<UiControl*> MenuKeyboard::candidates() const {
  const MenuManager* m = scene().findComponent<MenuManager>();
  std::vector<const Entity*> panels;
  if (m) {
    if (m->_tutorialAnimator) panels.push_back(m->_tutorialAnimator->TutorialObj.get());
    panels.push_back(m->difficultyPanel.get());
    panels.push_back(m->gamePanel.get());
    panels.push_back(m->settingPanel.get());
  }
  const Entity* top = nullptr;
  // Front to back: the difficulty panel opens while the game's panel stays active beneath it, so
  // the first active one must win.
  for (const Entity* p : panels)
    if (p && p->activeInHierarchy()) {
      top = p;
      break;
    }
  std::vector<UiControl*> out;
  auto consider = [&](UiControl* c) {
    if (!c->isLive() || !c->interactable || !c->entity().get<RectLayout>()) return;
    if (top ? !under(c->entity(), top) : std::any_of(panels.begin(), panels.end(), [&](const Entity* p) {
          return p && under(c->entity(), p);
        }))
      return;
    out.push_back(c);
  };
  // Buttons go in before sliders, so the first key press, which takes the front of the list, lands
  // on a button if there is one.
  for (UiButton* b : scene().findComponents<UiButton>()) consider(b);
  for (UiSlider* sl : scene().findComponents<UiSlider>()) consider(sl);
  return out;
}

// Null only clears the highlight. The new frame is a child of the control, so it follows it when
// the catalogue scrolls.
void MenuKeyboard::select(UiControl* c) {
  if (frame_) frame_->entity().destroy();
  frame_ = Ref<UiImage>();
  selected_ = c;
  if (!c) return;
  Entity* e = scene().create("KeyHighlight", &c->entity());
  e->add<RectLayout>()->stretch({-kFrameOut, -kFrameOut, -kFrameOut, -kFrameOut});
  auto* img = e->add<UiImage>();
  img->sprite = art::roundedBox(96, 96, 24.f, colors::clear, kFrameColor, 8.f);
  img->raycastTarget = false;
  frame_ = img;
  keepInView(*c);
}

void MenuKeyboard::keepInView(UiControl& c) {
  ScrollView* view = nullptr;
  for (ScrollView* v : scene().findComponents<ScrollView>())
    if (under(c.entity(), &v->entity())) view = v;
  if (!view || view->scrollRange() <= 0.f || !view->viewport()) return;
  // The content moves the same way for every step of the position: halve
  // the range until the button's middle sits inside the view.
  const Vec4 port = view->viewport()->screenRect();
  auto offside = [&] {
    const float y = centreOf(c).y;
    return y < port.y ? -1 : y > port.y + port.w ? 1 : 0;
  };
  if (offside() == 0) return;
  const float start = view->normalizedPosition();
  // The side the button falls on at position 1 tells which half to keep. If it is below the view
  // at 1 and still below at 0.5, hi becomes 0.5 and 0.25 is tried next.
  view->setNormalizedPosition(1.f);
  const int atOne = offside();
  float lo = 0.f, hi = 1.f;
  for (int i = 0; i < 16; ++i) {
    const float mid = (lo + hi) / 2;
    view->setNormalizedPosition(mid);
    const int o = offside();
    if (o == 0) return;
    if (o == atOne) hi = mid;
    else lo = mid;
  }
  // No tried position showed the button's middle, so the view goes back to where it was.
  view->setNormalizedPosition(start);
}

void MenuKeyboard::onFrame() {
  const Controls& keys = scene().engine().input.controls();
  const std::vector<UiControl*> all = candidates();
  UiControl* current = selected_.get();
  if (current && std::find(all.begin(), all.end(), current) == all.end()) current = nullptr;
  if (!current && selected_) select(nullptr);
  if (frame_) frame_->entity().setActive(keys.lastDevice() != InputDevice::Touch);
  if (all.empty()) return;

  std::vector<Vec2> places;
  for (UiControl* c : all) places.push_back(centreOf(*c));
  auto* slider = dynamic_cast<UiSlider*>(current);
  const std::pair<Action, Vec2> dirs[] = {
      {Action::Up, {0.f, 1.f}}, {Action::Down, {0.f, -1.f}}, {Action::Left, {-1.f, 0.f}}, {Action::Right, {1.f, 0.f}}};
  for (auto [action, dir] : dirs) {
    if (!keys.pressedEither(action)) continue;
    if (!current) {
      select(all.front());
      return;
    }
    // Left and right change the value, so only up and down leave a slider: from 0.5, Right asks
    // for 1.0.
    if (slider && dir.y == 0.f) {
      slider->setValue(slider->value() + dir.x * kSliderStep);
      continue;
    }
    // The result is matched to a control by exact position; with no match the highlight stays put.
    const Vec2 to = KeyFingers::step(centreOf(*current), dir, places);
    for (std::size_t i = 0; i < all.size(); ++i)
      if (places[i] == to && all[i] != current) {
        select(all[i]);
        return;
      }
  }
  if (keys.pressedEither(Action::Main)) {
    if (!current) {
      select(all.front());
      return;
    }
    if (auto* b = dynamic_cast<UiButton*>(current)) b->click();
  }
}

}  // namespace duel
