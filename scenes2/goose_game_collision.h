// Pixel-exact contact between the goose game's pieces: the collision
// rectangles must meet, then a pixel inside both rectangles must be drawn
// (not index 0) in both pieces' frames.
#pragma once
#include "platform/types.h"

class CGamePiece;

namespace goose_game {

plat::Rect Intersection(const plat::Rect& a, const plat::Rect& b);
bool Meets(const plat::Rect& a, const plat::Rect& b);

bool BoxesOverlap(CGamePiece& a, CGamePiece& b);
// The first point, scanning the overlap row by row from the top and each
// row from the left, whose pixel is drawn in both frames.
bool PixelOverlap(CGamePiece& a, CGamePiece& b, plat::Point* hit);
// Both of the above; the hit point is a's and b's alike.
bool CheckCollision(CGamePiece& a, CGamePiece& b, plat::Point* hitA, plat::Point* hitB);
// The first drawn pixel of the piece inside `rect`.
bool RowPixelHit(CGamePiece& piece, const plat::Rect& rect, plat::Point* hit);

}  // namespace goose_game
