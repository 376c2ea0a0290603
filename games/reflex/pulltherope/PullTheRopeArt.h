#pragma once
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

// The pictures of the tug of war, painted from shapes: the field, the lines,
// the rope and its marker, the pullers and their feet, and the catalogue's
// pictures built from the same pieces. Every painter takes the point of the
// field's middle in painter pixels and the pixels per world unit, so the
// same code paints a sprite for the scene and a small picture of a moment.
namespace duel::pulltherope {

void paintGround(art::Painter& p, Vec2 middle, float unit, Vec2 halfSize);
void paintLine(art::Painter& p, Vec2 middle, float unit, float halfWidth, bool red, bool lit);
void paintRope(art::Painter& p, Vec2 middle, float unit, float halfLength);
void paintMarker(art::Painter& p, Vec2 at, float unit);
// A puller seen from above, facing the middle: up for red, down for blue.
// `ropeX` is the rope's offset from the puller's centre, in world units.
void paintPuller(art::Painter& p, Vec2 at, float unit, bool red, float ropeX);
void paintFeet(art::Painter& p, Vec2 at, float unit, bool red);
// A finger tapping: rings round the point (more for faster taps) and a hand,
// turned for blue.
void paintTapRings(art::Painter& p, Vec2 at, float unit, bool red, int rings);
// The hint on each half: the tapping finger and "TAP!", turned for blue.
void paintTapHint(art::Painter& p, Vec2 at, float unit, bool red);

// A moment of play painted whole, on a field of `halfSize` units round its middle: the bow at `ropeY`, the feet `feetLag` behind it, lines lit or not.
struct Moment {
  float ropeY = 0.f;
  float feetLag = 0.f;
  bool redLit = false, blueLit = false;
  int redTaps = 0, blueTaps = 0;  // tap rings under each side's finger: 0 none, 1, 2 fast
};
void paintMoment(art::Painter& p, Vec2 middle, float unit, Vec2 halfSize, const Moment& m);

CatalogueArt catalogueArt();
Sprite buttonPicture();

}  // namespace duel::pulltherope
