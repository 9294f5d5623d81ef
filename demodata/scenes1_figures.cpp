/*
 * Paints single frames of the child, the animals and the bird out of ovals, limbs and polygons.
 * AvatarFrame and GuideFrame take a look and a frame number; PoseFor or BirdPoseFor turns these
 * into a pose, and DrawChild or DrawBird paints it through a Place, which scales and mirrors the
 * figure's own coordinates. FrameFrom then converts the finished picture to a sprite frame.
 * Nothing is kept between calls, so a frame depends on its arguments alone. Later shapes cover
 * earlier ones, which makes the drawing order matter.
 */
#include "demodata/scenes1_figures.h"

#include <cmath>

#include "demodata/art/art.h"

namespace {

constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
constexpr double kPi = 3.14159265358979;

RrFrameArt FrameFrom(const art::Picture& c, int dx, int dy) {
  return art::SpriteFrame(c, art::ArtTarget(kStory), dx, dy);
}

// Maps the figure's own coordinates (feet at 0, 0; up is negative y, the
// figure facing right) onto the canvas, mirrored when it faces left.
struct Place {
  double footX;
  double footY;
  double scale;
  double dir;  // 1 facing right, -1 facing left
  // With footX 45, scale 1 and dir -1, x = 10 lands on column 35. S leaves dir out, so widths and
  // radii stay positive in a mirrored figure.
  double X(double x) const { return footX + x * scale * dir; }
  double Y(double y) const { return footY + y * scale; }
  double S(double v) const { return v * scale; }
};

void Limb(art::Picture& c, const Place& p, double x0, double y0, double x1, double y1, double w, art::Colour index) {
  art::Line(c, {p.X(x0), p.Y(y0)}, {p.X(x1), p.Y(y1)}, index, p.S(w));
}
void Oval(art::Picture& c, const Place& p, double x, double y, double rx, double ry, art::Colour index) {
  art::Ellipse(c, p.X(x), p.Y(y), p.S(rx), p.S(ry), index);
}

// ---- The child -----------------------------------------------------------

enum class Arm { Down, Swing, Point, Wave, Chin, Up, Gesture };

// The defaults give a child standing still with its arms down; the turning clips use them
// unchanged.
struct ChildPose {
  double legPhase = 0;  // radians; 0 stands
  double stride = 0;    // how far the legs swing
  Arm arm = Arm::Down;
  double armAmount = 0;  // 0..1: how far an arm has got
  bool mouthOpen = false;
  bool blink = false;
  double nod = 0;   // pixels the head dips
  double lift = 0;  // pixels the whole figure rises
};

void DrawChild(art::Picture& c, const Place& at, const ChildPose& pose) {
  // Canvas y grows downward, so a positive lift is subtracted. The shifted Place carries all body
  // parts along.
  const Place p{at.footX, at.footY - at.S(pose.lift), at.scale, at.dir};
  const art::Colour skin = art::Rgb(250, 205, 165);
  const art::Colour hair = art::Rgb(110, 60, 25);
  const art::Colour shirt = art::Rgb(225, 60, 55);
  const art::Colour trousers = art::Rgb(45, 80, 170);
  const art::Colour shoes = art::Rgb(70, 40, 25);
  const art::Colour dark = art::Rgb(30, 30, 40);
  const double hipY = -56;
  const double leg = 50;
  for (int side = 0; side < 2; ++side) {
    // The two legs get opposite angles, so one goes forward as the other goes back; a stride of 0
    // keeps both straight.
    const double a = (side ? -1 : 1) * pose.stride * std::sin(pose.legPhase);
    const double fx = std::sin(a) * leg;
    // The foot moves on a circle of radius 50 around the hip. With the leg straight, fy is -56 +
    // 50 = -6.
    const double fy = hipY + std::cos(a) * leg;
    Limb(c, p, side ? -3 : 3, hipY, fx, fy - 4, 13, trousers);
    Oval(c, p, fx + 5, fy - 3, 9, 5, shoes);
  }
  // The arm behind the body swings opposite the front one while walking.
  const double swing = pose.stride * std::sin(pose.legPhase) * 30;
  // Drawn before the shirt, which covers its shoulder. At stride 0.5 and full swing the offset is
  // 15 * 0.6 = 9, which puts this hand at x = -13 and the front one at 15.
  Limb(c, p, -4, -108, -4 - swing * 0.6, -70, 9, skin);
  art::Polygon(c, {{p.X(-17), p.Y(-112)}, {p.X(17), p.Y(-112)}, {p.X(15), p.Y(-54)}, {p.X(-15), p.Y(-54)}}, shirt);
  Oval(c, p, 0, -112, 17, 7, shirt);
  const double nod = pose.nod;
  // The front arm: what the pose is about.
  double hx = 6 + swing * 0.6;
  double hy = -70;
  // Each case only moves the hand; the arm is drawn once after the switch. Down and Swing keep the
  // preset hand, which rests at x = 6 when the stride is 0.
  switch (pose.arm) {
    case Arm::Down:
    case Arm::Swing:
      break;
    case Arm::Point:
      // An amount of 0 puts the hand at (10, -70); 1 puts it at (44, -108), level with the
      // shoulder.
      hx = 10 + 34 * pose.armAmount;
      hy = -70 - 38 * pose.armAmount;
      break;
    case Arm::Wave:
      // Amounts 0 to 1 run through one full sine, moving the hand between x = 12 and x = 32.
      hx = 22 + 10 * std::sin(pose.armAmount * 2 * kPi);
      hy = -150;
      break;
    case Arm::Chin:
      hx = 12;
      hy = -128 + nod;
      break;
    case Arm::Up:
      hx = 14;
      hy = -160;
      Limb(c, p, -6, -108, -16, -158, 9, skin);
      Oval(c, p, -16, -160, 6, 6, skin);
      break;
    case Arm::Gesture:
      hx = 26;
      hy = -96 - 14 * pose.armAmount;
      break;
  }
  Limb(c, p, 6, -108, hx, hy, 9, skin);
  Oval(c, p, hx, hy, 6, 6, skin);
  // Head, hair, face.
  const double headY = -132 + nod;
  Oval(c, p, 2, headY, 18, 18, skin);
  Oval(c, p, -1, headY - 9, 19, 11, hair);
  Oval(c, p, -12, headY - 2, 7, 10, hair);
  Oval(c, p, 19, headY + 2, 3, 3, skin);  // the nose
  if (pose.blink) {
    Limb(c, p, 7, headY - 1, 13, headY - 1, 2, dark);
  } else {
    Oval(c, p, 10, headY - 2, 2.6, 3.2, dark);
  }
  if (pose.mouthOpen) {
    Oval(c, p, 12, headY + 9, 4, 3.5, art::Rgb(150, 30, 40));
  } else {
    Limb(c, p, 8, headY + 9, 14, headY + 8, 2, art::Rgb(150, 60, 50));
  }
}

// ---- The animals the child turns into ------------------------------------

void DrawAnimal(art::Picture& c, MorphAnimal animal, const Place& p, double phase) {
  // The phase is in radians, and AvatarFrame passes the bare frame number, so the feet shift by up
  // to 6 units in an uneven rhythm rather than a fixed cycle.
  const double step = std::sin(phase) * 6;
  switch (animal) {
    case MorphAnimal::Dog: {
      const art::Colour fur = art::Rgb(190, 130, 70);
      const art::Colour dark = art::Rgb(100, 60, 30);
      // Fore and hind legs come in pairs whose feet move in opposite directions: one adds step,
      // the other subtracts it.
      for (double x : {-22.0, 18.0}) {
        Limb(c, p, x, -24, x + step, 0, 8, fur);
        Limb(c, p, x + 6, -24, x + 6 - step, 0, 8, dark);
      }
      Oval(c, p, 0, -34, 32, 15, fur);
      Limb(c, p, -30, -38, -44, -58 - step, 6, fur);  // the tail, wagging
      Oval(c, p, 32, -54, 15, 13, fur);
      Oval(c, p, 44, -50, 9, 6, fur);
      Oval(c, p, 51, -52, 4, 3, art::Rgb(30, 20, 20));
      Oval(c, p, 26, -58, 6, 12, dark);  // the ear
      Oval(c, p, 36, -58, 2.5, 2.5, art::Rgb(20, 20, 20));
      break;
    }
    case MorphAnimal::BearCub: {
      const art::Colour fur = art::Rgb(120, 75, 40);
      for (double x : {-18.0, 16.0}) Limb(c, p, x, -22, x + step, 0, 12, fur);
      Oval(c, p, 0, -36, 30, 20, fur);
      Oval(c, p, 28, -60, 18, 16, fur);
      Oval(c, p, 20, -75, 6, 6, fur);
      Oval(c, p, 36, -75, 6, 6, fur);
      Oval(c, p, 40, -56, 7, 5, art::Rgb(200, 160, 110));
      Oval(c, p, 45, -58, 3, 2.5, art::Rgb(20, 20, 20));
      Oval(c, p, 32, -64, 2.5, 2.5, art::Rgb(20, 20, 20));
      break;
    }
    case MorphAnimal::Frog: {
      const art::Colour skin = art::Rgb(70, 170, 60);
      const art::Colour light = art::Rgb(170, 220, 110);
      Oval(c, p, -14, -8, 16, 8, skin);  // the folded back leg
      Oval(c, p, 4, -22, 28, 18, skin);
      Oval(c, p, 8, -16, 18, 9, light);
      Limb(c, p, 22, -14, 28 + step, 0, 6, skin);
      for (double x : {10.0, 26.0}) {
        Oval(c, p, x, -42, 8, 8, skin);
        Oval(c, p, x + 1, -43, 4.5, 4.5, art::Rgb(250, 250, 250));
        Oval(c, p, x + 2, -43, 2.2, 2.2, art::Rgb(20, 20, 20));
      }
      Limb(c, p, 18, -26, 32, -26, 2, art::Rgb(40, 90, 40));
      break;
    }
    case MorphAnimal::Hare: {
      const art::Colour fur = art::Rgb(175, 150, 120);
      Oval(c, p, -14, -10, 18, 9, fur);
      Oval(c, p, 0, -28, 26, 18, fur);
      Oval(c, p, -26, -30, 7, 7, art::Rgb(250, 250, 250));  // the tail
      Limb(c, p, 18, -20, 22 + step, 0, 7, fur);
      Oval(c, p, 26, -48, 13, 11, fur);
      Limb(c, p, 20, -56, 12, -92, 8, fur);  // the long ears
      Limb(c, p, 26, -56, 26, -94, 8, fur);
      Oval(c, p, 33, -50, 2.5, 2.5, art::Rgb(20, 20, 20));
      Oval(c, p, 38, -45, 2.5, 2, art::Rgb(220, 120, 130));
      break;
    }
  }
}

void Sparkles(art::Picture& c, int count, double spread, art::Colour index) {
  for (int k = 0; k < count; ++k) {
    const double a = k * 2.399;  // the golden angle scatters them evenly
    // The square root makes up for the larger area further out, so the middle is not crowded.
    // Three sparkles at spread 40 get radii of about 20, 28 and 35; none sits at the very centre
    // or reaches the full spread.
    const double r = spread * std::sqrt((k + 1.0) / (count + 1.0));
    const double x = c.Width() / 2.0 + std::cos(a) * r;
    const double y = c.Height() * 0.6 + std::sin(a) * r;
    art::Line(c, {x - 4, y}, {x + 4, y}, index, 2);
    art::Line(c, {x, y - 4}, {x, y + 4}, index, 2);
  }
}

// Two clocks drive the poses. t runs from 0 to 1 and reaches 1 on the last frame, while cycle
// stops one step short of a full turn, so a looping walk does not show its first frame twice. For
// four frames t is 0, 1/3, 2/3, 1 and cycle is 0, 90, 180, 270 degrees. A clip of one frame keeps
// t at 0.
ChildPose PoseFor(ClipLook look, int i, int n) {
  ChildPose pose;
  const double t = n > 1 ? double(i) / (n - 1) : 0;
  const double cycle = 2 * kPi * i / std::max(1, n);
  switch (look) {
    case LookWalkLeft:
    case LookWalkRight:
      pose.legPhase = cycle;
      pose.stride = 0.5;
      pose.arm = Arm::Swing;
      // The absolute value gives two rises per cycle, one for each step.
      pose.lift = std::fabs(std::sin(cycle)) * 3;
      break;
    case LookStandLeft:
    case LookStandRight:
      pose.blink = i == n - 1;
      pose.lift = (i % 2) * 1.0;
      break;
    case LookTalkLeft:
    case LookTalkRight:
      pose.mouthOpen = i % 2 == 0;
      pose.arm = Arm::Gesture;
      pose.armAmount = (i % 2) ? 1 : 0.3;
      break;
    case LookPointLeft:
    case LookPointRight:
      pose.arm = Arm::Point;
      // The arm starts at 0.3 and is fully out before the clip ends: over five frames it goes 0.3,
      // 0.6, 0.9, 1, 1.
      pose.armAmount = std::min(1.0, 0.3 + t * 1.2);
      pose.mouthOpen = i % 3 == 1;
      break;
    case LookWonder:
      pose.arm = Arm::Chin;
      pose.nod = -2;
      pose.blink = i == 2;
      break;
    case LookWave:
      pose.arm = Arm::Wave;
      pose.armAmount = t;
      pose.mouthOpen = true;
      break;
    case LookNod:
      // Half a sine wave: the head is level on the first and last frames and 8 units down midway.
      pose.nod = std::sin(kPi * t) * 8;
      break;
    case LookJump:
      pose.arm = Arm::Up;
      pose.lift = i == 0 ? 0 : 14;
      pose.mouthOpen = true;
      break;
    // Looks with no case here keep the plain standing pose.
    default:
      break;
  }
  return pose;
}

bool FacesLeft(ClipLook look) {
  return look == LookWalkLeft || look == LookStandLeft || look == LookTalkLeft || look == LookPointLeft ||
         look == LookFlyLeft;
}

// ---- The guide -----------------------------------------------------------

struct BirdPose {
  double wing = 0;  // -1 folded down .. 1 raised high
  // Holds the far wing at full height whatever wing says, so that it can move on its own.
  bool otherWingUp = false;
  bool beakOpen = false;
  bool blink = false;
  double bob = 0;
  bool feet = false;
  // Replaces the near wing with one stretched forward; wing then moves just the far one.
  bool pointWing = false;
  double pointAmount = 0;
};

void DrawBird(art::Picture& c, double cx, double cy, double scale, double dir, const BirdPose& pose) {
  // Unlike the child, the bird is placed by a point in its body, so its feet have positive y. A
  // positive bob moves it down.
  const Place p{cx, cy + pose.bob * scale, scale, dir};
  const art::Colour body = art::Rgb(250, 210, 50);
  const art::Colour wingColor = art::Rgb(235, 170, 30);
  const art::Colour beak = art::Rgb(240, 120, 30);
  const art::Colour dark = art::Rgb(30, 30, 40);
  if (pose.feet) {
    Limb(c, p, -6, 16, -8, 30, 3, beak);
    Limb(c, p, 6, 16, 8, 30, 3, beak);
  }
  // The far wing, then the body, then the near wing.
  const double farY = -10 - 22 * (pose.otherWingUp ? 1 : pose.wing);
  // The far wing's tip is at y = -32 when raised and about 3 when wing is -0.6.
  art::Polygon(c, {{p.X(-4), p.Y(-4)}, {p.X(-30), p.Y(farY)}, {p.X(8), p.Y(-2)}}, wingColor);
  Oval(c, p, 0, 2, 22, 19, body);
  Oval(c, p, -18, 4, 10, 6, wingColor);  // the tail
  Oval(c, p, 14, -16, 13, 13, body);
  // Opening the beak lifts the tip of the upper half from -15 to -20 and adds a lower half.
  art::Polygon(c, {{p.X(24), p.Y(-19)}, {p.X(38), p.Y(pose.beakOpen ? -20 : -15)}, {p.X(24), p.Y(-13)}}, beak);
  if (pose.beakOpen) art::Polygon(c, {{p.X(24), p.Y(-12)}, {p.X(35), p.Y(-7)}, {p.X(24), p.Y(-9)}}, beak);
  if (pose.blink) {
    Limb(c, p, 15, -18, 21, -18, 2, dark);
  } else {
    Oval(c, p, 18, -19, 3, 3.4, dark);
    Oval(c, p, 19, -20, 1, 1, art::Rgb(255, 255, 255));
  }
  if (pose.pointWing) {
    const double reach = 12 + 22 * pose.pointAmount;
    art::Polygon(c, {{p.X(-2), p.Y(0)}, {p.X(reach + 10), p.Y(-6 - 6 * pose.pointAmount)}, {p.X(4), p.Y(8)}},
                 wingColor);
  } else {
    const double tipY = 4 - 26 * pose.wing;
    art::Polygon(c, {{p.X(-6), p.Y(-2)}, {p.X(-26), p.Y(tipY)}, {p.X(10), p.Y(4)}}, wingColor);
  }
}

BirdPose BirdPoseFor(ClipLook look, int i, int n) {
  BirdPose pose;
  const double t = n > 1 ? double(i) / (n - 1) : 0;
  switch (look) {
    case LookFlyLeft:
    case LookFlyRight:
      // Wing and body move a quarter turn apart. Over four frames wing is 1, 0, -1, 0 and bob is
      // 0, -3, 0, 3, so the body rises on the downstroke and sinks on the upstroke.
      pose.wing = std::cos(2 * kPi * i / std::max(1, n));
      pose.bob = -std::sin(2 * kPi * i / std::max(1, n)) * 3;
      break;
    case LookPerch:
      pose.wing = -0.6;
      pose.feet = true;
      pose.blink = i == n - 1;
      break;
    case LookTalkRight:
      pose.wing = -0.4;
      pose.beakOpen = i % 2 == 0;
      pose.feet = true;
      break;
    case LookPointRight:
      pose.pointWing = true;
      pose.pointAmount = t;
      pose.beakOpen = i % 2 == 1;
      pose.feet = true;
      break;
    case LookNod:
      pose.wing = -0.5;
      pose.bob = std::sin(kPi * t) * 6;
      pose.feet = true;
      break;
    case LookCheer:
      pose.wing = 1;
      pose.otherWingUp = true;
      pose.bob = (i % 2) ? -8 : 0;
      pose.beakOpen = true;
      break;
    case LookWave:
      pose.wing = -0.4;
      pose.otherWingUp = i % 2 == 0;
      pose.beakOpen = i % 3 == 0;
      pose.feet = true;
      break;
    // Also serves the close-up looks without a case of their own, such as LookThink, which
    // GuideFrame then adjusts.
    default:
      pose.wing = -0.3;
      pose.beakOpen = i % 2 == 0;
      break;
  }
  return pose;
}

}  // namespace

// Draws either a turning clip, where child and animal overlap, or a single posed child. The animal
// matters only for the two turning looks.
RrFrameArt AvatarFrame(ClipLook look, int i, int n, MorphAnimal animal) {
  art::Picture c(kAvatarArtWidth, kAvatarArtHeight);
  const double footX = kAvatarArtWidth / 2.0;
  const double footY = kAvatarArtHeight - 4;
  if (look == LookTurnInto || look == LookTurnBack) {
    // A clip of one frame shows the finished change, hence 1 here and not 0.
    double t = n > 1 ? double(i) / (n - 1) : 1;
    // Turning back is the same change run in reverse.
    if (look == LookTurnBack) t = 1 - t;
    // The child shrinks towards a quarter of its size while the animal grows from a fifth to full
    // size. Halfway they are drawn at 0.625 and 0.6, the animal on top; the limits leave only one
    // of them at either end.
    if (t < 0.95) DrawChild(c, Place{footX, footY, 1 - 0.75 * t, 1}, ChildPose{});
    if (t > 0.05) DrawAnimal(c, animal, Place{footX - 6, footY, 0.2 + 0.8 * t, 1}, i);
    // Two sparkles at the ends of the change, twelve in the middle.
    Sparkles(c, 2 + int(10 * std::sin(kPi * t)), 40, art::Rgb(255, 240, 120));
    return FrameFrom(c, kAvatarArtDx, 0);
  }
  DrawChild(c, Place{footX, footY, 1, FacesLeft(look) ? -1.0 : 1.0}, PoseFor(look, i, n));
  // Drawn straight onto the picture and not through a Place, so the mark is never mirrored.
  if (look == LookWonder) art::DrawText(c, {56, 0, 34, 34}, "?", art::TitleStyle(28, art::Rgb(40, 40, 160)));
  return FrameFrom(c, kAvatarArtDx, 0);
}

// The asking role gets a large bird on its own canvas, with marks or bubbles beside it and a fixed
// screen offset; other roles get the small bird at offset 0.
RrFrameArt GuideFrame(GuideRole role, ClipLook look, int i, int n) {
  if (role == GuideAsking) {
    // Close up, on the screen between the two answers.
    art::Picture c(kGuideCloseUpSize, kGuideCloseUpSize);
    double scale = 2.2;
    // The size follows the frame number, not the clip's length: 1.2, 1.8, 2.4 and on by 0.6 a
    // frame.
    if (look == LookComeUp) scale = 1.2 + i * 0.6;
    BirdPose pose = BirdPoseFor(look == LookAsk ? LookTalkRight : look, i, n);
    // Must follow BirdPoseFor, whose default pose would open the beak on even frames.
    if (look == LookThink) {
      pose.pointWing = true;
      pose.pointAmount = 0.4;
      pose.beakOpen = false;
    }
    DrawBird(c, 62, 92, scale, 1, pose);
    if (look == LookAsk || look == LookStill) {
      art::Ellipse(c, 122, 26, 20, 20, art::Rgb(255, 255, 255));
      art::DrawText(c, {102, 6, 40, 40}, "?", art::TitleStyle(32, art::Rgb(200, 40, 40)));
    }
    if (look == LookThink) {
      // One, two, then three bubbles, each larger and further up to the right, before starting
      // again.
      for (int k = 0; k <= i % 3; ++k) art::Ellipse(c, 112 + k * 12, 36 - k * 8, 4 + k, 4 + k, art::Rgb(255, 255, 255));
    }
    return FrameFrom(c, kGuideAskingX, kGuideAskingY);
  }
  art::Picture c(kGuideArtSize, kGuideArtSize);
  DrawBird(c, 38, 44, 1.0, FacesLeft(look) ? -1.0 : 1.0, BirdPoseFor(look, i, n));
  return FrameFrom(c, 0, 0);
}
