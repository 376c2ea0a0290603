// Math quiz from keys and pads: each side moves a highlight along its own
// row of answers and presses the one under it while the question is open.
#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectLayout.h"
#include "games/board/mathquiz/MathQuizController.h"
#include "shell/keys/GameKeys.h"

namespace duel::mathquiz {

namespace {
constexpr float kRingSize = 1.55f;  // round a button, clear of its neighbours' middles

// The middles of a side's answer buttons, in the world the highlight is drawn in.
std::vector<Vec2> answers(Scene& s, bool red) {
  std::vector<Vec2> out;
  const MathQuizController* c = s.findComponent<MathQuizController>();
  const Camera* cam = Camera::main(s);
  if (!c || !cam) return out;
  for (const Ref<UiButton>& b : red ? c->RedAnswerButtons : c->BlueAnswerButtons) {
    if (!b) continue;
    Vec4 r = b->entity().get<RectLayout>()->screenRect();
    out.push_back(Vec2(cam->screenToWorld({r.x + r.z * 0.5f, r.y + r.w * 0.5f})));
  }
  return out;
}

SideKeys side(bool red) {
  SideKeys k;
  k.aim = SideKeys::Aim::Points;
  k.points = [red](Scene& s) { return answers(s, red); };
  k.cursorSize = kRingSize;
  k.active = [](Scene& s) {
    const MathQuizController* c = s.findComponent<MathQuizController>();
    return c && c->questionOpen();
  };
  k.move = "pick";
  k.main = "answer";
  return k;
}

const bool registered = GameKeys::add("MathQuiz", [] { return GameKeys{side(true), side(false)}; });
}  // namespace

}  // namespace duel::mathquiz
