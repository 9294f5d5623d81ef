// Where the pointer is in the 640 x 480 picture, from its place on the
// emulated screen (SDL reports window points in the screen's pixels once a
// logical size is set). The picture sits centred on the screen; a point
// beside it (the window's letterbox bars, the screen's border) is taken to
// the nearest edge of the picture.
#pragma once
#include <algorithm>

#include "platform/types.h"

namespace plat {

inline Point PicturePointFromScreen(Point screenPoint, Point screenSize) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  const int x = screenPoint.x - (screenSize.x - kWidth) / 2;
  const int y = screenPoint.y - (screenSize.y - kHeight) / 2;
  return Point{std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1)};
}

}  // namespace plat
