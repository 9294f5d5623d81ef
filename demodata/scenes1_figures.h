// The story scenes' walking child (the avatar), the animals it turns into,
// and the little yellow bird that guides it, painted frame by frame so
// that every clip does what its name says.
#pragma once
#include "demodata/rr_writer.h"
#include "scenes1/first_series_layout.h"

enum class MorphAnimal { Dog, BearCub, Frog, Hare };

// The avatar's frames are this big; its feet stand at the bottom middle.
// They are drawn this far right of the avatar's place, so that the frame's
// right edge reaches each scene's right end before the camera stops.
constexpr int kAvatarArtWidth = 90;
constexpr int kAvatarArtHeight = 170;
constexpr int kAvatarArtDx = 40;
// The guide's frames in the panorama, and its close-up asking frames.
constexpr int kGuideArtSize = 80;
constexpr int kGuideCloseUpSize = 150;

// Frame `i` of an `n`-frame clip that looks like `look`.
RrFrameArt AvatarFrame(ClipLook look, int i, int n, MorphAnimal animal);
RrFrameArt GuideFrame(GuideRole role, ClipLook look, int i, int n);
