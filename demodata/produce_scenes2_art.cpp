// The walker, its walk, the guides and the question panels of the second
// series: every pose the layout names, each drawn doing what its name says.
#include "demodata/produce_scenes2_art.h"

#include <cmath>
#include <string>

#include "demodata/rr_writer.h"
#include "demodata/scenes2_figures.h"

namespace art2 {

namespace {
// Paints the second series' characters and panels from simple shapes and packs the frames into
// sprites. The layout's pose tables name the frame ranges; a frame function looks up the name,
// fills in a pose structure and passes it to DrawChild or DrawBird, which know nothing of frames.
// Facing left is a matter of the Pen, so the characters are drawn facing right only. Encode runs a
// frame function from 0 upwards, and the public functions return the finished bytes.
constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;
}

// Coordinates are fixed for the 60 x 140 canvas and later shapes cover earlier ones, so the order
// of the calls decides what lies in front.
void DrawChild(Pen& p, const ChildPose& s) {
  const uint8_t skin = p.Rgb(250, 205, 165);
  const uint8_t shirt = p.Rgb(220, 60, 50);
  const uint8_t trousers = p.Rgb(50, 80, 170);
  const uint8_t hair = p.Rgb(120, 70, 30);
  const uint8_t ink = p.Rgb(30, 25, 25);
  const uint8_t shoe = p.Rgb(60, 40, 30);
  const int hipY = 90;
  // Legs and shoes.
  double fx = 0, fy = 0;
  // Limb hands back the far end in fx and fy, and the shoe is placed from it. The legs take
  // opposite angles: a step of 1 gives 12 and -12, and 0 puts both legs in one line.
  p.Limb(30, hipY, 44, 12 * s.step, 4, trousers, &fx, &fy);
  p.Ellipse(int(fx) + 3, int(fy) + 2, 6, 3, shoe);
  p.Limb(30, hipY, 44, -12 * s.step, 4, trousers, &fx, &fy);
  p.Ellipse(int(fx) + 3, int(fy) + 2, 6, 3, shoe);
  // Back arm, body, head, front arm.
  p.Limb(26, 48 + s.bob, 32, s.backArm, 3, skin);
  // The bob moves the shirt, arms and head while hips and feet stay put. The shirt also widens by
  // a pixel, which makes it look like a breath.
  p.Ellipse(30, 68 + s.bob, 12 + (s.bob ? 1 : 0), 24, shirt);
  p.Rect(18, 84, 25, 8, trousers);
  // The whole face is placed from hy, so a nod and the bob add up and carry eyes, hair and mouth
  // along.
  const int hy = 24 + s.headDy + s.bob;
  p.Disc(30, hy, 15, skin);
  p.Ellipse(29, hy - 9, 15, 7, hair);
  p.Ellipse(19, hy - 2, 4, 8, hair);
  const int eyeY = hy - (s.eyesUp ? 4 : 1);
  p.Disc(34, eyeY, 2, ink);
  p.Disc(41, eyeY, 2, ink);
  // Mouth 1 is open, 2 a smile, and any other value a straight line.
  if (s.mouth == 1) {
    p.Ellipse(39, hy + 8, 3, 3, p.Rgb(150, 30, 40));
  } else if (s.mouth == 2) {
    p.Line(34, hy + 7, 38, hy + 10, 0, ink);
    p.Line(38, hy + 10, 43, hy + 7, 0, ink);
  } else {
    p.Line(35, hy + 8, 42, hy + 8, 0, ink);
  }
  // One front arm, three ways: the chin wins over the ear, and either one makes frontArm unused.
  // The elbow is fixed, but the hand ends relative to hy and so stays with a moving head.
  if (s.handOnChin) {
    p.Line(34, 48 + s.bob, 44, 58, 3, skin);
    p.Line(44, 58, 40, hy + 13, 3, skin);
  } else if (s.handAtEar) {
    p.Line(34, 48 + s.bob, 22, 34, 3, skin);
    p.Line(22, 34, 18, hy, 3, skin);
  } else {
    p.Limb(34, 48 + s.bob, 32, s.frontArm, 3, skin);
  }
  if (s.wonder) {
    // Written on the surface instead of through the pen, so the question mark is not turned round
    // when the child faces left.
    p.Surface().Text(47, 0, "?", p.Rgb(40, 40, 160), 2);
  }
}

// Everything is placed from cx and top, so the same monkey can sit on a swing or a card. Only the
// near arm comes after the head, which lets it pass in front.
void DrawMonkey(Pen& p, int cx, int top, const MonkeyPose& s) {
  const uint8_t fur = p.Rgb(140, 85, 40);
  const uint8_t face = p.Rgb(240, 200, 150);
  const uint8_t ink = p.Rgb(30, 20, 10);
  // Tail, limbs, body, head.
  for (int i = 0; i < 12; ++i) {
    // Twelve overlapping discs climb 16 pixels while the sine swings them first away from the body
    // and then back towards it.
    const double a = i * 0.45;
    p.Disc(cx - 10 - int(8 * std::sin(a)), top + 40 - int(i * 1.5), 2, fur);
  }
  p.Limb(cx - 5, top + 44, 16, s.legBack, 3, fur);
  p.Limb(cx + 5, top + 44, 16, s.legFront, 3, fur);
  p.Limb(cx - 6, top + 26, 18, s.armBack, 3, fur);
  p.Ellipse(cx, top + 34, 10, 13, fur);
  p.Ellipse(cx + 1, top + 36, 6, 8, face);
  p.Disc(cx - 11, top + 10, 5, fur);
  p.Disc(cx + 11, top + 10, 5, fur);
  p.Disc(cx, top + 11, 11, fur);
  p.Ellipse(cx + 1, top + 14, 8, 7, face);
  p.Disc(cx - 2, top + 11, 2, ink);
  p.Disc(cx + 4, top + 11, 2, ink);
  // Only 2 gives the smile; every other value gives the small round mouth.
  if (s.mouth == 2) {
    p.Line(cx - 3, top + 17, cx + 1, top + 20, 0, ink);
    p.Line(cx + 1, top + 20, cx + 5, top + 17, 0, ink);
  } else {
    p.Ellipse(cx + 1, top + 18, 2, 2, ink);
  }
  double hx = 0, hy = 0;
  p.Limb(cx + 6, top + 26, 18, s.armFront, 3, fur, &hx, &hy);
  if (s.banana) {
    // Held from the hand's end point. The banana's centre is 4 above the hand and its half height
    // 9, so the dark tip belongs at 13 above.
    p.Ellipse(int(hx) + 4, int(hy) - 4, 3, 9, p.Rgb(250, 220, 40));
    p.Dot(int(hx) + 4, int(hy) - 13, ink);
  }
}

void DrawBird(Pen& p, int cx, int cy, const BirdPose& s) {
  const uint8_t paper = p.Rgb(250, 230, 90);
  const uint8_t fold = p.Rgb(220, 170, 40);
  const uint8_t beak = p.Rgb(240, 120, 30);
  const uint8_t ink = p.Rgb(30, 30, 40);
  // Tail and body: two folded triangles.
  p.Triangle(cx - 22, cy - 10, cx - 4, cy, cx - 22, cy + 8, fold);
  p.Triangle(cx - 14, cy - 6, cx + 14, cy - 6, cx, cy + 12, paper);
  // The wing, flapping or held forward.
  if (s.wingForward) {
    p.Triangle(cx - 2, cy - 4, cx + 26, cy - 2, cx + 4, cy + 6, fold);
  } else {
    // A positive wing lifts the tip, a negative one lowers it: 1 puts it at cy - 26 and -1 at cy +
    // 18. The extra 4 keeps the triangle from going flat at 0.
    const double tip = -18 * s.wing;
    p.Triangle(cx - 8, cy - 4, cx + 6, cy - 4, cx - 6, cy - 4 + tip - (s.wing >= 0 ? 4 : -4), fold);
  }
  // Head with eye and beak.
  const int hx = cx + 14;
  // A positive dip lowers the head; the eye and beak follow because they are placed from hy.
  const int hy = cy - 12 + s.headDip;
  p.Disc(hx, hy, 7, paper);
  p.Disc(hx + 2, hy - 2, 2, ink);
  if (s.beakOpen) {
    p.Triangle(hx + 5, hy - 2, hx + 14, hy - 4, hx + 6, hy + 1, beak);
    p.Triangle(hx + 5, hy + 2, hx + 13, hy + 5, hx + 6, hy + 4, beak);
  } else {
    p.Triangle(hx + 5, hy - 2, hx + 14, hy + 1, hx + 5, hy + 3, beak);
  }
  p.Line(cx - 2, cy + 12, cx - 4, cy + 18, 0, beak);
  p.Line(cx + 4, cy + 12, cx + 6, cy + 18, 0, beak);
  if (s.asking) {
    // Placed from the canvas's right edge and past the pen, so it reads correctly in either
    // direction.
    p.Surface().Text(p.Surface().Width() - 12, 0, "?", p.Rgb(40, 40, 160), 2);
  }
}

namespace {

// Ranges include both ends and the first match wins. A frame outside them all gets a name no
// branch tests for, which leaves the default pose.
const char* PoseName(const scene2::NamedPose* poses, size_t count, int frame) {
  for (size_t i = 0; i < count; ++i) {
    if (frame >= poses[i].first && frame <= poses[i].last) return poses[i].name;
  }
  return "stand still";
}

// Compares the text; == on the two pointers would compare addresses.
bool Is(const char* name, const char* what) { return std::string(name) == what; }

// Frame `frame` of the standing walker, by the name of its pose.
RrFrameArt StandingFrame(int frame) {
  Canvas c(60, 140, kStory, 0);
  const char* name = PoseName(scene2::kWalkerPoses, std::size(scene2::kWalkerPoses), frame);
  const std::string n = name;
  const bool left = n.find("facing left") != std::string::npos || Is(name, "look left");
  Pen p(c, left);
  ChildPose s;
  int k = 0;
  for (const scene2::NamedPose& pose : scene2::kWalkerPoses) {
    // k counts from the start of the pose. This loop keeps the last matching range and PoseName
    // the first, so the table's ranges must not overlap.
    if (frame >= pose.first && frame <= pose.last) k = frame - pose.first;
  }
  if (Is(name, "wave hello")) {
    // Swings the raised arm between 120 and 160 degrees.
    s.frontArm = 140 + 20 * std::sin(k * 1.3);
    s.mouth = 2;
  } else if (Is(name, "point ahead")) {
    s.frontArm = 90;
  } else if (Is(name, "look up")) {
    s.eyesUp = true;
    s.headDy = -2;
  } else if (n.rfind("breathe", 0) == 0) {
    // Five frames give 0, 1, 2, 1, 0: in and out again, ending where it began.
    s.bob = (k == 1 || k == 3) ? 1 : (k == 2 ? 2 : 0);
  } else if (Is(name, "listen")) {
    s.handAtEar = true;
  } else if (Is(name, "nod")) {
    // The head goes 0, 2, 4, 2, 0 over five frames.
    s.headDy = k == 2 ? 4 : (k % 2 ? 2 : 0);
  } else if (Is(name, "talk")) {
    // Follows the sprite's frame number, not k, so whether the pose begins with an open mouth
    // depends on where its range starts.
    s.mouth = frame % 2 ? 1 : 0;
    s.frontArm = 30 + 10 * (frame % 2);
  } else if (Is(name, "smile")) {
    s.mouth = 2;
  } else if (n.rfind("hand on chin", 0) == 0) {
    s.handOnChin = true;
  } else if (n.rfind("wonder", 0) == 0) {
    s.wonder = true;
    s.handOnChin = true;
    // Sinks one pixel further with each frame of the pose.
    s.headDy = k;
  }
  DrawChild(p, s);
  return FrameOf(c);
}

RrFrameArt WalkingFrame(int frame) {
  Canvas c(60, 140, kStory, 0);
  const bool left = frame >= scene2::kWalkLeftFirst;
  // Both directions use the same steps, so they differ only by the mirrored pen.
  const int k = left ? frame - scene2::kWalkLeftFirst : frame;
  Pen p(c, left);
  ChildPose s;
  // One full stride in 11 frames: frame 11 would equal frame 0, so the walk loops without a jump.
  // At the peak the arms stand at -25 and 25, the front arm opposite in sign to the first leg.
  const double phase = std::sin(2 * M_PI * k / 11.0);
  s.step = phase;
  s.frontArm = -25 * phase;
  s.backArm = 25 * phase;
  s.bob = k % 2;
  DrawChild(p, s);
  return FrameOf(c);
}

// The guide's frames: a 90 x 60 picture with the bird in its right part,
// so that beside the walker it sits over the guide's click rectangle.
RrFrameArt GuideFrame(int frame) {
  using namespace scene2;
  Canvas c(90, 60, kStory, 0);
  const char* name = PoseName(kGuidePoses, std::size(kGuidePoses), frame);
  int k = 0;
  for (const NamedPose& pose : kGuidePoses) {
    if (frame >= pose.first && frame <= pose.last) k = frame - pose.first;
  }
  const bool left = Is(name, "flutter facing left");
  Pen p(c, left);
  BirdPose b;
  int cy = 32;
  if (Is(name, "flutter facing right") || left) {
    // Six frames to a wing beat. The body rides along, from cy 35 at k = 0 to 29 at k = 3.
    b.wing = std::sin(k * M_PI / 3.0);
    cy += int(3 * std::cos(k * M_PI / 3.0));
  } else if (Is(name, "point")) {
    b.wingForward = true;
    cy += k % 2;
  } else if (Is(name, "talk")) {
    b.beakOpen = k % 2 == 0;
  } else if (Is(name, "ask")) {
    b.asking = true;
    b.beakOpen = k % 2 == 0;
    // Repeats -1, 0, 1, while the beak changes every frame, so the two together repeat only after
    // six frames.
    b.headDip = k % 3 - 1;
  } else if (Is(name, "sit on the menu icon")) {
    // A little book, the menu's icon, with the guide perched on it.
    p.Rect(34, 44, 40, 14, p.Rgb(60, 110, 200));
    p.Rect(36, 46, 36, 3, p.Rgb(250, 250, 250));
    b.wing = k % 2 ? 0.3 : -0.3;
    b.beakOpen = k == 2;
    cy = 28;
  } else if (Is(name, "bow hello")) {
    // Gives 0, 3, 6, 6, 3, 0 for k from 0 to 5. It is made for six frames; a longer pose would
    // raise the head above its resting place.
    b.headDip = std::min(k, 5 - k) * 3;
    b.wing = -0.5;
  }
  DrawBird(p, 58, cy, b);
  return FrameOf(c);
}

// The second guide: a paper squirrel from the old oak, waving as it talks.
RrFrameArt SecondGuideFrame(int frame) {
  Canvas c(70, 90, kStory, 0);
  Pen p(c);
  const uint8_t fur = p.Rgb(200, 110, 50);
  const uint8_t belly = p.Rgb(250, 220, 170);
  const uint8_t ink = p.Rgb(30, 20, 10);
  // Steps of 4 pixels with a radius of 7 overlap into one solid tail, from y 80 up to 20.
  for (int i = 0; i < 16; ++i) p.Disc(16 + int(8 * std::sin(i * 0.35)), 80 - i * 4, 7, fur);  // the bushy tail
  p.Ellipse(38, 62, 13, 20, fur);
  p.Ellipse(40, 66, 7, 13, belly);
  p.Disc(40, 32, 12, fur);
  p.Triangle(30, 24, 34, 10, 38, 22, fur);
  p.Triangle(42, 22, 48, 10, 50, 24, fur);
  p.Disc(44, 30, 2, ink);
  // The mouth opens on odd frames, and the arm below waves between 95 and 145 degrees at its own
  // pace.
  p.Ellipse(50, 36, 3, frame % 2 ? 3 : 1, ink);
  p.Limb(48, 52, 16, 120 + 25 * std::sin(frame * 1.2), 3, fur);
  p.Limb(32, 78, 10, 10, 3, fur);
  p.Limb(44, 78, 10, -10, 3, fur);
  return FrameOf(c);
}

// The play and replay questions' panel: frames 0..3 the guide holding up
// a sign, frame 4 the sign itself, the guide's speech bubble with the
// swings and the monkey on it.
RrFrameArt QuestionPanelFrame(int frame) {
  if (frame < scene2::kQuestionPanelFrame) {
    Canvas c(90, 60, kStory, 0);
    Pen p(c);
    // The sign grows with the frame: 30, 34, 38 and 42 wide.
    p.Rect(10, 4, 30 + frame * 4, 20, p.Rgb(250, 250, 240));
    BirdPose b;
    b.wing = 0.8;
    DrawBird(p, 58, 36, b);
    return FrameOf(c);
  }
  Canvas c(300, 120, kStory, 0);
  Pen p(c);
  p.Ellipse(150, 60, 148, 58, p.Rgb(90, 60, 30));
  p.Ellipse(150, 60, 144, 54, p.Rgb(255, 250, 230));
  // Same cream as the bubble and drawn after it, so it covers the brown outline and joins the two.
  p.Triangle(40, 100, 70, 95, 20, 119, p.Rgb(255, 250, 230));
  // A swing with the monkey and a question mark: shall we play?
  const uint8_t wood = p.Rgb(140, 90, 40);
  p.Line(100, 14, 100, 70, 1, wood);
  p.Line(140, 14, 140, 70, 1, wood);
  p.Rect(92, 70, 56, 6, wood);
  MonkeyPose m;
  m.armFront = 160;
  // With top at 24 the body ends at y 71, just on the seat at 70.
  DrawMonkey(p, 120, 24, m);
  c.Text(176, 36, "PLAY?", p.Rgb(200, 40, 40), 3);
  // The large sign carries its own offsets; the small frames above use FrameOf's defaults.
  return FrameOf(c, 170, 80);
}

std::vector<uint8_t> Encode(int frames, RrFrameArt (*frame)(int)) {
  RrSpriteArt art;
  for (int f = 0; f < frames; ++f) art.frames.push_back(frame(f));
  return EncodeRr(art);
}

// The circle fits the shorter side with 2 pixels to spare, and the mark scales with it. At 60 x
// 50, r is 23 and s 11, so the tick runs from (19, 25) through (27, 32) to (41, 18).
void Check(Pen& p, int w, int h, bool yes, bool lit) {
  const uint8_t ring = yes ? p.Rgb(30, 150, 60) : p.Rgb(200, 40, 40);
  const int r = std::min(w, h) / 2 - 2;
  p.Disc(w / 2, h / 2, r, lit ? p.Rgb(255, 240, 120) : p.Rgb(255, 255, 255));
  p.Disc(w / 2, h / 2, r - 4, lit ? p.Rgb(255, 250, 200) : p.Rgb(245, 245, 235));
  const int s = r / 2;
  if (yes) {
    p.Line(w / 2 - s, h / 2, w / 2 - s / 3, h / 2 + s * 2 / 3, 3, ring);
    p.Line(w / 2 - s / 3, h / 2 + s * 2 / 3, w / 2 + s, h / 2 - s * 2 / 3, 3, ring);
  } else {
    p.Line(w / 2 - s, h / 2 - s, w / 2 + s, h / 2 + s, 3, ring);
    p.Line(w / 2 - s, h / 2 + s, w / 2 + s, h / 2 - s, 3, ring);
  }
}

}  // namespace

std::vector<uint8_t> GuideSprite() { return Encode(scene2::kGuideFrameCount, GuideFrame); }

std::vector<uint8_t> AnswerPicture(bool yes, int width, int height) {
  RrSpriteArt art;
  for (int f = 0; f < scene2::kAnswerPictureFrames; ++f) {
    Canvas c(width, height, kStory, 0);
    Pen p(c);
    // Odd frames are lit and given a height 2 smaller, which lifts the mark by a pixel and, where
    // height is the shorter side, takes one off the radius: a small pulse.
    Check(p, width, height - 2 * (f % 2), yes, f % 2 == 1);
    art.frames.push_back(FrameOf(c));
  }
  return EncodeRr(art);
}

std::vector<uint8_t> LessonQuestionPanel() {
  // A card above the yes and no pictures: a folded paper crane and a question mark.
  Canvas c(190, 170, kStory, 0);
  Pen p(c);
  p.Rect(0, 0, 190, 170, p.Rgb(90, 60, 30));
  // Inset by 3 on each side, so the brown beneath shows as a border.
  p.Rect(3, 3, 184, 164, p.Rgb(255, 250, 230));
  const uint8_t paper = p.Rgb(120, 170, 240);
  p.Triangle(40, 60, 95, 20, 95, 70, paper);
  p.Triangle(95, 20, 150, 60, 95, 70, p.Rgb(90, 140, 220));
  p.Triangle(95, 70, 60, 40, 30, 30, paper);
  p.Triangle(95, 70, 130, 40, 165, 28, p.Rgb(90, 140, 220));
  c.Text(120, 2, "FOLD?", p.Rgb(200, 40, 40), 2);
  RrSpriteArt art;
  art.frames.push_back(FrameOf(c, 250, 160));
  return EncodeRr(art);
}

std::vector<uint8_t> FinalChoicePanel() {
  RrSpriteArt art;
  // Frame 0 is the plain panel and frame 1 the lit one; only the card colours change, so the
  // models stay still when it lights up.
  for (int lit = 0; lit < 2; ++lit) {
    Canvas c(196, 137, kStory, 0);
    Pen p(c);
    p.Rect(0, 0, 196, 137, p.Rgb(90, 60, 30));
    p.Rect(3, 3, 190, 131, lit ? p.Rgb(255, 235, 120) : p.Rgb(255, 250, 230));
    // Three paper models: a monkey face, a fox head and a sitting monkey.
    const uint8_t card = lit ? p.Rgb(255, 210, 60) : p.Rgb(240, 235, 215);
    p.Rect(28, 18, 70, 64, card);
    p.Rect(100, 18, 68, 64, card);
    p.Rect(50, 82, 82, 50, card);
    MonkeyPose m;
    DrawMonkey(p, 63, 24, m);
    const uint8_t orange = p.Rgb(230, 120, 30);
    p.Triangle(108, 34, 160, 34, 134, 74, orange);
    p.Triangle(108, 34, 118, 20, 124, 36, orange);
    p.Triangle(150, 20, 160, 34, 144, 36, orange);
    // Shares its lowest point with the face triangle, so the white forms the tip of the snout.
    p.Triangle(126, 62, 142, 62, 134, 74, p.Rgb(250, 250, 250));
    p.Disc(124, 44, 2, p.Rgb(20, 20, 20));
    p.Disc(144, 44, 2, p.Rgb(20, 20, 20));
    MonkeyPose sit;
    // Angles near 90 stretch the legs out in front, which turns the standing figure into a sitting
    // one.
    sit.legFront = 80;
    sit.legBack = 70;
    sit.banana = true;
    DrawMonkey(p, 90, 84, sit);
    art.frames.push_back(FrameOf(c));
  }
  return EncodeRr(art);
}

// The frame counts come from the layout, so adding a pose there also means raising the count, or
// its frames are not drawn.
std::vector<uint8_t> WalkerStandingSprite() { return Encode(scene2::kStandingFrameCount, StandingFrame); }
std::vector<uint8_t> WalkerWalkingSprite() { return Encode(scene2::kWalkingFrameCount, WalkingFrame); }
std::vector<uint8_t> SecondGuideSprite() { return Encode(scene2::kSecondGuideFrameCount, SecondGuideFrame); }
std::vector<uint8_t> QuestionPanelSprite() { return Encode(scene2::kQuestionPanelFrameCount, QuestionPanelFrame); }

}  // namespace art2
