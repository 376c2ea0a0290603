#include "games/reflex/whackamole/Mole.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "games/reflex/whackamole/BurrowSprite.h"
#include "games/reflex/whackamole/WhackAMoleManager.h"

namespace duel {

namespace {
constexpr const char* kAutoClick = "AutoClickFunc";
constexpr const char* kEyeClip = "Spin";
// The "+1" floats this far up from the hole while it fades.
constexpr float kPointRise = 0.6f;
constexpr float kPointSeconds = 0.7f;

Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
}  // namespace

void Mole::onCreated() { boxCollider2D = entity().get<BoxCollider>(); }

void Mole::SetIndex(int index) { moleIndex = index; }

void Mole::onFirstFrame() {
  // The collider as the scene shaped it is the mole's up shape; hidden, it is
  // a sliver under the rim with no width.
  if (boxCollider2D) {
    boxOffset = boxCollider2D->offset();
    boxSize = boxCollider2D->size();
  }
  boxOffsetHidden = {-0.5f * startPosition.x, 0.f};
  boxSizeHidden = {0.f, boxSize.y};
  duration = kStartDuration;
  runSequence(OpeningPeek());
}

// Every mole shows itself while the count-down runs, then ducks away.
Sequence Mole::OpeningPeek() {
  place(endPosition, boxOffset, boxSize);
  co_await wait(kOpeningUpTime);
  if (CloudParticles) CloudParticles->play();
  co_await Blend(endPosition, startPosition, boxOffset, boxOffsetHidden, boxSize, boxSizeHidden);
}

void Mole::place(Vec2 position, Vec2 offset, Vec2 size) {
  transform().setLocalPosition(Vec3(position, transform().localPosition().z));
  if (!boxCollider2D) return;
  boxCollider2D->setOffset(offset);
  boxCollider2D->setSize(size);
  boxCollider2D->setEnabled(size.x >= kMinColliderSize && size.y >= kMinColliderSize);
}

Sequence Mole::Blend(Vec2 fromPos, Vec2 toPos, Vec2 fromOffset, Vec2 toOffset, Vec2 fromSize, Vec2 toSize) {
  elapsed = 0.f;
  while (elapsed < showDuration) {
    float t = std::clamp(elapsed / showDuration, 0.f, 1.f);
    place(mix(fromPos, toPos, t), mix(fromOffset, toOffset, t), mix(fromSize, toSize, t));
    elapsed += gameClock().frameTime;
    co_await nextFrame();
  }
  place(toPos, toOffset, toSize);
}

void Mole::Hide() { place(startPosition, boxOffsetHidden, boxSizeHidden); }

void Mole::SetMoleProperties() {
  moleType = Rand::range(0, 2) == 1 ? MoleType::Blue : MoleType::Red;
  if (body) body->sprite = moleType == MoleType::Blue ? MoleBlueSprite : MoleRedSprite;
}

void Mole::Activate() {
  // A hole is only handed out once it is free, so nothing of an earlier
  // appearance may still be moving the mole.
  stopAllSequences();
  SetMoleProperties();
  runSequence(ShowHide(startPosition, endPosition));
}

Sequence Mole::ShowHide(Vec2 start, Vec2 end) {
  if (_whackAMoleManager) _whackAMoleManager->PlayMoleShowSound();
  place(start, boxOffsetHidden, boxSizeHidden);
  if (MudParticles) MudParticles->play();
  co_await Blend(start, end, boxOffsetHidden, boxOffset, boxSizeHidden, boxSize);
  hittable = true;
  if (_whackAMoleManager && !_whackAMoleManager->isPlayervsPlayer)
    callLater(kAutoClick, 0.5f * duration, [this] { AutoClickFunc(); });
  co_await wait(duration);

  if (CloudParticles) CloudParticles->play();
  hittable = false;
  co_await Blend(end, start, boxOffset, boxOffsetHidden, boxSize, boxSizeHidden);
  if (_whackAMoleManager) _whackAMoleManager->Missed(moleIndex);
  if (duration > minDuration) duration -= kDurationStep;
}

void Mole::AutoClickFunc() {
  if (!_whackAMoleManager || _whackAMoleManager->isPlayervsPlayer) return;
  if (moleType != MoleType::Blue || !hittable) return;
  if (Rand::range(0.f, 1.f) > _whackAMoleManager->MissProbability) InputFunc(true);
}

bool Mole::IsPointerOverUIObject(const Touch& touch) const { return isPointerOverUi(scene(), touch.position); }

void Mole::onFrame() {
  if (!hittable) return;
  Camera* cam = Camera::main(scene());
  if (!cam) return;
  for (const Touch& touch : scene().engine().input.allTouches()) {
    if (!touch.began()) continue;
    if (IsPointerOverUIObject(touch)) return;  // a touch on the interface ends this frame's check
    Vec2 at(cam->screenToWorld(touch.position));
    std::vector<Collider*> under = scene().system<PhysicsWorld>().collidersAt(at);
    if (!under.empty() && &under.front()->entity() == &entity()) {
      InputFunc(false);
      return;  // one whack per appearance, however many fingers land on it
    }
  }
}

void Mole::InputFunc(bool isAI) {
  stopAllSequences();
  cancelCall(kAutoClick);  // this appearance has had its whack
  runSequence(Whacked());
  if (_whackAMoleManager) _whackAMoleManager->PlayTapSound();
  if (!isAI) {
    if (StarParticles) StarParticles->play();
  } else if (TapParticlesAI) {
    TapParticlesAI->transform().setPosition(transform().position());
    TapParticlesAI->play();
  }
}

Sequence Mole::Whacked() {
  hittable = false;
  showPoint();
  if (_whackAMoleManager) {
    if (moleType == MoleType::Red) _whackAMoleManager->AddRedPoint();
    else _whackAMoleManager->AddBluePoint();
  }
  showEyes(true);
  co_await wait(kStunSeconds);

  if (CloudParticles) CloudParticles->play();
  // It sinks from wherever the whack caught it (a mole still rising does not
  // jump up first).
  Vec2 from(transform().localPosition());
  Vec2 fromOffset = boxCollider2D ? boxCollider2D->offset() : boxOffset;
  Vec2 fromSize = boxCollider2D ? boxCollider2D->size() : boxSize;
  co_await Blend(from, startPosition, fromOffset, boxOffsetHidden, fromSize, boxSizeHidden);

  if (_whackAMoleManager) _whackAMoleManager->RemoveMoleFromList(moleIndex);
  showEyes(false);
  Hide();
}

void Mole::StopGame() {
  hittable = false;
  stopAllSequences();
}

void Mole::showEyes(bool on) {
  for (const Ref<Entity>& eye : {stareye_1, stareye_2}) {
    if (!eye) continue;
    if (auto* sprite = eye->get<BurrowSprite>()) sprite->setEnabled(on);
    if (auto* spin = eye->get<AnimationPlayer>()) {
      if (on) spin->play(kEyeClip);
      else spin->stop();
    }
  }
}

void Mole::showPoint() {
  if (!pointSign) return;
  bool red = moleType == MoleType::Red;
  SpriteRenderer& sign = *pointSign;
  Entity& e = sign.entity();
  scene().system<TweenSystem>().stopTweensOf(e, true);  // a sign still floating goes home first
  e.transform().setEuler({0.f, 0.f, red ? 0.f : 180.f});  // it reads from the scorer's side
  sign.setSprite(red ? RedPointSprite : BluePointSprite);
  sign.setAlpha(1.f);
  Vec3 home = e.transform().localPosition();
  Vec3 up = e.transform().directionToWorld({0.f, 1.f, 0.f});
  tween::fade(sign, 0.f, kPointSeconds).ease(Ease::QuadIn);
  tween::travel(e, e.transform().position() + up * kPointRise, kPointSeconds)
      .whenDone([ref = Ref<Entity>(&e), home] {
        if (ref) ref->transform().setLocalPosition(home);
      });
}

}  // namespace duel
