#include "common/showcase/ShowcaseScene.h"

#include "common/input/MultiTouchRayInput.h"
#include "common/motion/TweenAlphaLoop.h"
#include "common/motion/TweenScale.h"
#include "common/motion/UpdateRotate.h"
#include "common/screen/ScreenBordersBox.h"
#include "common/showcase/TouchAreaLight.h"
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"

namespace duel {

namespace {

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world
constexpr int kBallCount = 5;  // enough to see them meet, few enough to follow
constexpr float kBallRadius = 0.3f;
constexpr float kBallSpeed = 4.f;       // units per second, a lively but readable pace
constexpr float kCounterFont = 110.f;   // reference units, readable from across the table
constexpr float kCounterInset = 160.f;  // from the screen's edge, clear of the players' thumbs
constexpr float kStarSpin = 1.5f;       // degrees per frame: a slow turn
constexpr float kStarPulse = 1.25f;     // how far the star grows on each beat
constexpr float kStarBeat = 1.2f;       // seconds between pulses

// A half-screen touch area: a sensor box with a flat sprite that lights up.
TouchAreaLight* touchArea(Scene& scene, const std::string& label, Color color, float centreY, float width,
                          Entity& canvas, float textAngle) {
  Entity* e = scene.create(label + "Area");
  e->transform().setPosition({0.f, centreY, 0.f});
  e->transform().setLocalScale({width, kCameraSize, 1.f});
  auto* sprite = e->add<SpriteRenderer>(art::roundedBox(100, 100, 0.f, colors::white), color);
  sprite->setAlpha(TouchAreaLight::kDimAlpha);
  e->add<BoxCollider>()->setSensor(true);

  UiText* counter = UiFactory::text(canvas, label + "Count", "", kCounterFont);
  counter->raycastTarget = false;  // the area under the text must still take touches
  float edge = centreY < 0.f ? 0.f : 1.f;
  counter->entity().get<RectLayout>()->anchorAt({0.5f, edge}, {800.f, 160.f},
                                                {0.f, centreY < 0.f ? kCounterInset : -kCounterInset});
  counter->entity().transform().setLocalEuler({0.f, 0.f, textAngle});

  auto* light = e->add<TouchAreaLight>();
  light->area = Ref<SpriteRenderer>(sprite);
  light->counter = Ref<UiText>(counter);
  light->label = label;
  counter->text = light->label + " 0";
  return light;
}

void bindSide(Event<>& down, Event<>& up, TouchAreaLight* light) {
  Ref<TouchAreaLight> side(light);
  down.add([side] {
    if (side) side->Press();
  });
  up.add([side] {
    if (side) side->Release();
  });
}

void bouncingBall(Scene& scene, int index) {
  Entity* e = scene.create("Ball" + std::to_string(index));
  float halfWidth = Camera::main(scene)->halfWidth() - 1.f;
  e->transform().setPosition({Rand::range(-halfWidth, halfWidth), Rand::range(-3.5f, 3.5f), 0.f});
  Color color = index % 2 == 0 ? colors::red : colors::blue;
  auto* sprite = e->add<SpriteRenderer>(art::ball(static_cast<int>(kBallRadius * 200.f), color));
  sprite->orderInLayer = 2;
  auto* body = e->add<Rigidbody>(BodyType::Dynamic);
  auto* circle = e->add<CircleCollider>(kBallRadius);
  circle->setBounciness(1.f);
  circle->setFriction(0.f);
  body->setLinearDamping(0.f);
  body->setVelocity(glm::normalize(Vec2(Rand::range(-1.f, 1.f), Rand::range(0.3f, 1.f))) * kBallSpeed);
}

void decorations(Scene& scene) {
  Entity* star = scene.create("Star");
  star->add<SpriteRenderer>(art::star(120, art::palette::gold))->orderInLayer = 1;
  star->add<UpdateRotate>()->rotationSpeed = {0.f, 0.f, kStarSpin};
  auto* pulse = star->add<TweenScale>();
  pulse->scaleTo = Vec3(kStarPulse);
  pulse->scaleTime = 0.25f;
  pulse->easeType = Ease::SineInOut;
  pulse->isRepeatDelay = true;
  pulse->repeatDelay = kStarBeat;

  // The line between the halves breathes, so the split reads at a glance.
  Entity* line = scene.create("MiddleLine");
  line->transform().setLocalScale({Camera::main(scene)->halfWidth() * 2.f, 0.06f, 1.f});
  line->add<SpriteRenderer>(art::roundedBox(100, 100, 0.f, colors::white))->orderInLayer = 1;
  auto* breathe = line->add<TweenAlphaLoop>();
  breathe->finalAlpha = 0.2f;
  breathe->duration = 0.8f;
  breathe->easeType = Ease::SineInOut;
}

}  // namespace

void buildShowcaseScene(Scene& scene) {
  Camera* cam = Camera::addMain(scene, Camera::kDefaultBackground, kCameraSize);

  // A world without gravity, so the balls keep bouncing between the walls.
  scene.system<PhysicsWorld>().setGravity({0.f, 0.f});

  Canvas* canvas = UiFactory::canvas(scene, "Canvas");
  float width = cam->halfWidth() * 2.f;
  TouchAreaLight* red = touchArea(scene, "Red", colors::red, -kCameraSize / 2.f, width, canvas->entity(), 0.f);
  TouchAreaLight* blue = touchArea(scene, "Blue", colors::blue, kCameraSize / 2.f, width, canvas->entity(), 180.f);

  auto* input = scene.create("TouchInput")->add<MultiTouchRayInput>();
  input->collider1 = Ref<Collider>(red->entity().get<BoxCollider>());
  input->collider2 = Ref<Collider>(blue->entity().get<BoxCollider>());
  bindSide(input->OnPlayer1Down, input->OnPlayer1Up, red);
  bindSide(input->OnPlayer2Down, input->OnPlayer2Up, blue);

  auto* borders = scene.create("ScreenBorders")->add<ScreenBordersBox>();
  borders->AllColliders();  // the walls must not take the players' touches

  for (int i = 0; i < kBallCount; ++i) bouncingBall(scene, i);
  decorations(scene);
}

}  // namespace duel
