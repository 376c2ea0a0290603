/*
 * Turns what the beach ball touches into effects and points. A thrown ball, known by its entity's
 * tag, sets off the ring, a sound and a tinted splash; a win line, known by comparing entities,
 * scores. Both paths reach the match through the controller and its manager.
 */
#include "games/sports/beachball/BeachBallBall.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/sports/beachball/BeachBallController.h"
#include "games/sports/beachball/BeachBallManager.h"

namespace duel {

BeachBallManager* BeachBallBall::manager() const {
  return _beachBallController ? _beachBallController->_beachBallManager.get() : nullptr;
}

void BeachBallBall::onContactBegin(const Contact& contact) {
  if (!contact.otherEntity) return;
  const std::string& tag = contact.otherEntity->tag;
  const bool red = tag == "redBall";
  // Contacts with anything but a thrown ball, such as another tag or none, end here without an
  // effect.
  if (!red && tag != "blueBall") return;
  if (_beachBallController) _beachBallController->PlayBeachBallRingParticles();
  if (BeachBallManager* m = manager()) m->PlayBeachBallHitSound();
  if (!HitParticle) return;
  Entity* effect = scene().spawn(HitParticle, Vec3(contact.point(), 0.f), nullptr, "BallHitParticle");
  for (Transform* child : effect->transform().children())
    if (auto* sparks = child->entity().get<ParticleSystem>()) sparks->startColor = red ? redColor : blueColor;
  (red ? redObj : blueObj) = effect;
}

void BeachBallBall::onSensorBegin(Collider& other) {
  Entity* line = &other.entity();
  if (line == RedWinLine.get()) scored(RedWinLine, true);
  else if (line == BlueWinLine.get()) scored(BlueWinLine, false);
}

// A line counts only while a rally is on: once a point (or the match) is
// decided, the ball drifting on scores nothing more.
void BeachBallBall::scored(const Ref<Entity>& line, bool red) {
  BeachBallManager* m = manager();
  if (!m || !m->isBattleTime) return;
  for (Transform* child : line->transform().children())
    if (auto* light = child->entity().get<SpriteRenderer>()) tween::fade(*light, 1.f, kLineFadeSeconds);
  // ResetLevel switches isBattleTime off, so a further crossing is turned away by the check above.
  // It runs before the point is added, so the manager counts the point with the rally already
  // stopped.
  if (_beachBallController) _beachBallController->ResetLevel();
  if (red) {
    m->AddRedPoint();
    if (_beachBallController) _beachBallController->PlayRedWinParticles();
  } else {
    m->AddBluePoint();
    if (_beachBallController) _beachBallController->PlayBlueWinParticles();
  }
}

}  // namespace duel
