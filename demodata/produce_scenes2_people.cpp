// The walker and the guides of the second series, drawn with the art kit:
// a child with a posable body under a drawn face, a paper bird and a
// squirrel; every pose the layout names, each doing what its name says.
#include <cmath>
#include <string>

#include "demodata/art/art.h"
#include "demodata/produce_scenes2_art.h"
#include "demodata/rr_writer.h"

namespace art2 {

namespace {

// Draws the child, the bird guide, the squirrel and the question panels, and packs them into
// sprite bytes. For the child standing and the bird, PoseName looks the frame number up in the
// layout's pose tables, and the name it returns decides how arms, face or wings are set before
// drawing. Each finished picture becomes a frame through art::SpriteFrame; Frames collects them in
// order and Encode turns them into one sprite. The frame functions keep no state between calls, so
// a frame can be drawn alone or in any order.
constexpr DemoPaletteKind kStory = DemoPaletteKind::Story;

// Draws on a picture, mirrored about its middle when asked.
class Body {
 public:
  // Keeps a reference to the picture, which must therefore outlive the Body.
  Body(art::Picture& p, bool mirror) : p_(p), mirror_(mirror) {}
  // Callers give coordinates for a child facing right; in a picture 60 wide, x 35 becomes 25 when
  // mirrored.
  double X(double x) const { return mirror_ ? p_.Width() - x : x; }
  // Draws a limb from (x, y), with deg measured from straight down and positive towards the front.
  // The end point goes back through ex and ey unmirrored, so it can be passed to another Body
  // method without being flipped twice. A leg from (30, 88) with length 44 at 14 degrees ends near
  // (40.6, 130.7).
  void Limb(double x, double y, double len, double deg, art::Colour c, double width, double* ex = nullptr,
            double* ey = nullptr) {
    const double a = deg * M_PI / 180.0;
    const double x1 = x + std::sin(a) * len;
    const double y1 = y + std::cos(a) * len;
    art::Line(p_, {X(x), y}, {X(x1), y1}, c, width);
    // The disc rounds off the end and is slightly wider than the line, which gives arms a hand.
    art::Ellipse(p_, X(x1), y1, width * 0.55, width * 0.55, c);
    if (ex) *ex = x1;
    if (ey) *ey = y1;
  }
  void Line(double x0, double y0, double x1, double y1, art::Colour c, double w) {
    art::Line(p_, {X(x0), y0}, {X(x1), y1}, c, w);
  }
  void Ellipse(double cx, double cy, double rx, double ry, art::Colour fill, art::Colour edge = {}, double ew = 0) {
    art::Ellipse(p_, X(cx), cy, rx, ry, fill, edge, ew);
  }
  art::Picture& Pic() { return p_; }
  bool Mirrored() const { return mirror_; }

 private:
  art::Picture& p_;
  bool mirror_;
};

// The defaults are the child standing still, so a pose sets only the fields in which it differs.
struct ChildPose {
  double frontArm = 8;  // degrees from hanging down, towards the face
  double backArm = -8;
  double step = 0;  // -1..1 while walking
  double mouth = 0;
  double headDy = 0;
  double bob = 0;
  bool lookUp = false;
  bool handOnChin = false;
  bool handAtEar = false;
  bool wonder = false;
};

const art::Figure kFace = art::kGirl;
const art::Colour kSkin = art::Rgb(250, 205, 165);
const art::Colour kShirt = art::Rgb(220, 60, 50);
const art::Colour kTrousers = art::Rgb(50, 80, 170);
const art::Colour kShoe = art::Rgb(70, 40, 30);

// The child in a 60 x 140 picture, its feet on the bottom, facing right
// unless mirrored.
void DrawChild(art::Picture& pic, bool mirror, const ChildPose& s) {
  Body b(pic, mirror);
  double fx = 0, fy = 0;
  // The two legs take opposite angles from the same step, so at step 0 both hang straight down.
  for (double dir : {1.0, -1.0}) {
    b.Limb(30, 88, 44, 14 * s.step * dir, kTrousers, 7, &fx, &fy);
    b.Ellipse(fx + 3, fy + 1, 7, 3.5, kShoe);
  }
  // Painting order matters here: the back arm comes before the shirt, which covers its shoulder,
  // while the front arm comes last and lies over shirt and face.
  b.Limb(25, 48 + s.bob, 32, s.backArm, kSkin, 5);
  // This box bypasses Body, so it mirrors its own left edge; the torso spans 17 to 43 and lands on
  // 17 either way. Taking bob off the height keeps the hem at 88, where the legs begin, while the
  // shoulders sink.
  art::RoundBox(pic, {b.Mirrored() ? 60 - 43.0 : 17.0, 42 + s.bob, 26, 46 - s.bob}, 8, kShirt, art::Darker(kShirt), 1);
  art::Pose face;
  face.mirror = mirror;
  face.mouth = s.mouth;
  face.dy = s.lookUp ? -0.04 : 0;
  // The sign follows the facing, so the head leans the same way relative to the body on both
  // sides. Looking up wins over wondering.
  face.tilt = s.lookUp ? (mirror ? 12 : -12) : (s.wonder ? (mirror ? -10 : 10) : 0);
  art::DrawFigure(pic, kFace, {12, 4 + s.headDy + s.bob, 36, 38}, face);
  // A hand on the chin wins over a hand at the ear, and either one replaces the front arm, so
  // frontArm has no effect then.
  if (s.handOnChin) {
    b.Line(35, 48 + s.bob, 46, 58, kSkin, 5);
    b.Line(46, 58, 38, 38 + s.headDy, kSkin, 5);
  } else if (s.handAtEar) {
    b.Line(35, 48 + s.bob, 20, 36, kSkin, 5);
    b.Line(20, 36, 14, 24 + s.headDy, kSkin, 5);
  } else {
    b.Limb(35, 48 + s.bob, 32, s.frontArm, kSkin, 5);
  }
  if (s.wonder) {
    art::TextStyle q = art::TitleStyle(16, art::Rgb(40, 60, 180));
    // The text is also placed without Body: a box 16 wide at 44 mirrors to 60 - 44 - 16 = 0, and
    // the question mark itself stays readable.
    art::DrawText(pic, {b.Mirrored() ? 0.0 : 44.0, 0, 16, 20}, "?", q);
  }
}

// Finds the first row whose range holds the frame, both ends included, and sets k to the frame's
// place within that row. With a row from 10 to 14, frame 12 gives k = 2. Where rows overlap, the
// earlier one wins.
const char* PoseName(const scene2::NamedPose* poses, size_t count, int frame, int* k) {
  for (size_t i = 0; i < count; ++i) {
    if (frame >= poses[i].first && frame <= poses[i].last) {
      *k = frame - poses[i].first;
      return poses[i].name;
    }
  }
  *k = 0;
  // No caller tests for this name, so frames outside the table fall through to the default pose.
  return "stand still";
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool Starts(const std::string& name, const char* what) { return name.rfind(what, 0) == 0; }

RrFrameArt StandingFrame(int frame) {
  int k = 0;
  const std::string name = PoseName(scene2::kWalkerPoses, std::size(scene2::kWalkerPoses), frame, &k);
  // The facing is read apart from the pose, so a name may begin with any pose below and still ask
  // for the left side.
  const bool left = name.find("facing left") != std::string::npos || name == "look left";
  ChildPose s;
  if (name == "wave hello") {
    // The arm swings between 128 and 172 degrees, close to straight up.
    s.frontArm = 150 + 22 * std::sin(k * 1.4);
    s.mouth = 0.5;
  } else if (name == "point ahead") {
    s.frontArm = 95;
  } else if (name == "look up") {
    s.lookUp = true;
  } else if (Starts(name, "breathe")) {
    // Over k = 0 to 4 the body sinks by 0, 1, 2, 1, 0, so the breath ends where it began.
    s.bob = (k == 1 || k == 3) ? 1 : (k == 2 ? 2 : 0);
    s.frontArm = 6 + k;
  } else if (name == "listen") {
    s.handAtEar = true;
  } else if (name == "nod") {
    // Five frames give 1, 3, 5, 3, 1. The ramp is built for that length: at k = 5 it would already
    // lift the head to -1.
    s.headDy = 1 + 2 * std::min(k, 4 - k);
  } else if (name == "talk") {
    s.mouth = frame % 2 ? 0.9 : 0.3;
    s.frontArm = 30 + 15 * (frame % 2);
  } else if (name == "smile") {
    s.mouth = 0.4;
    s.frontArm = 20;
    s.backArm = -20;
  } else if (name == "look left") {
    s.frontArm = 12;
  } else if (Starts(name, "hands down, waiting") || Starts(name, "waiting")) {
    s.frontArm = 24;
    s.backArm = -24;
    s.mouth = 0.15;
  } else if (Starts(name, "hand on chin")) {
    s.handOnChin = true;
  } else if (Starts(name, "wonder")) {
    s.wonder = true;
    // Even frames put the hand on the chin; only on odd ones does the 40 degree arm below show.
    s.handOnChin = k % 2 == 0;
    s.frontArm = 40;
  }
  art::Picture pic(60, 140);
  DrawChild(pic, left, s);
  return art::SpriteFrame(pic, art::ArtTarget(kStory));
}

RrFrameArt WalkingFrame(int frame) {
  // Frames past the layout's count repeat the walk from the start, so a longer file still holds
  // walking poses.
  frame %= scene2::kWalkingFrameCount;
  const bool left = frame >= scene2::kWalkLeftFirst;
  const int k = left ? frame - scene2::kWalkLeftFirst : frame;
  // One full stride takes 11 frames, so k = 11 would match k = 0 and the loop closes without a
  // jump.
  const double phase = std::sin(2 * M_PI * k / 11.0);
  ChildPose s;
  s.step = phase;
  // The arms swing against each other, and the front arm goes back while the leg drawn first goes
  // forward.
  s.frontArm = -28 * phase;
  s.backArm = 28 * phase;
  s.bob = k % 2;
  art::Picture pic(60, 140);
  DrawChild(pic, left, s);
  return art::SpriteFrame(pic, art::ArtTarget(kStory));
}

// The guide: a 90 x 60 picture with the bird in its right part, so that
// beside the walker it sits over the guide's click rectangle.
void DrawGuide(art::Picture& pic, int frame) {
  int k = 0;
  const std::string name = PoseName(scene2::kGuidePoses, std::size(scene2::kGuidePoses), frame, &k);
  art::Pose pose;
  pose.mirror = name != "flutter facing left";  // the font's bird faces left
  pose.wings = true;
  art::Box box{38, 8, 44, 44};
  if (Starts(name, "flutter")) {
    // A wing beat lasts six frames, and the body's rise and fall runs a quarter of a beat apart
    // from it.
    pose.wing = std::sin(k * M_PI / 3.0);
    pose.dy = 0.06 * std::cos(k * M_PI / 3.0);
  } else if (name == "point") {
    pose.wing = 0.8;
    // The hand is painted before the bird, which covers it where their boxes overlap between x 70
    // and 82.
    art::DrawFigure(pic, art::kPointingRight, {70, 22.0 + k % 2, 20, 20});
  } else if (name == "talk") {
    pose.wing = -0.3;
    pose.tilt = k % 2 ? -6 : 4;
    // One, two, then three speech strokes, repeating every three frames.
    for (int i = 0; i < 1 + k % 3; ++i) {
      art::Line(pic, {80.0 + 3 * i, 14.0 - 2 * i}, {86.0 + 3 * i, 10.0 - 2 * i}, art::kInk, 1.5);
    }
  } else if (name == "ask") {
    pose.tilt = (k % 3 - 1) * 8;
    art::DrawText(pic, {72, 0, 18, 22}, "?", art::TitleStyle(18, art::Rgb(40, 60, 180)));
  } else if (name == "sit on the menu icon") {
    art::DrawFigure(pic, art::kBook, {40, 34, 40, 26});
    // The bird's box ends at 36 and the book's begins at 34, so the bird rests on the book.
    box = {42, 0, 36, 36};
    pose.wing = k % 2 ? 0.4 : -0.4;
  } else if (name == "bow hello") {
    // The bow deepens to 18 degrees at k = 3 and is back to 0 at k = 6.
    pose.tilt = 6.0 * (k <= 3 ? k : 6 - k) * (pose.mirror ? 1 : -1);
    pose.wing = -0.6;
  }
  art::DrawFigure(pic, art::kBird, box, pose);
}

RrFrameArt GuideFrame(int frame) {
  art::Picture pic(90, 60);
  DrawGuide(pic, frame);
  return art::SpriteFrame(pic, art::ArtTarget(kStory));
}

RrFrameArt SecondGuideFrame(int frame) {
  art::Picture pic(70, 90);
  const std::vector<art::Pose> clip = art::Clip(art::Motion::Talk, scene2::kSecondGuideFrameCount);
  // The modulo repeats the talking clip when more frames are asked for than it has.
  art::DrawFigure(pic, art::kSquirrel, {4, 10, 62, 78}, clip[size_t(frame) % clip.size()]);
  art::DrawFigure(pic, art::kWavingHand, {46, 2 + 4.0 * (frame % 2), 22, 22});
  return art::SpriteFrame(pic, art::ArtTarget(kStory));
}

const art::Figure kBanana{"\U0001F34C", art::Rgb(250, 220, 40)};

// The play and replay questions' panel: frames 0..3 the guide holding up a
// sign, frame 4 the sign itself: a bubble with the monkey on its swing.
RrFrameArt QuestionPanelFrame(int frame) {
  // Every frame but the sign's shows the guide, including extra ones past the layout's count. The
  // guide takes its pose from the same frame number, and the paper widens from 30 to 42 over four
  // frames.
  if (frame != scene2::kQuestionPanelFrame) {
    art::Picture pic(90, 60);
    art::RoundBox(pic, {6, 4, 30.0 + 4 * (frame % 4), 22}, 4, art::kPaper, art::kInk, 1);
    DrawGuide(pic, frame);
    return art::SpriteFrame(pic, art::ArtTarget(kStory));
  }
  art::Picture pic(300, 120);
  art::Ellipse(pic, 150, 58, 146, 54, art::kPaper, art::kWoodDark, 3);
  art::Polygon(pic, {{40, 96}, {74, 100}, {18, 119}}, art::kPaper, art::kWoodDark, 2);
  art::Line(pic, {100, 14}, {100, 72}, art::kWood, 2);
  art::Line(pic, {150, 14}, {150, 72}, art::kWood, 2);
  art::FillBox(pic, {90, 72, 70, 7}, art::kWood);
  art::DrawFigure(pic, art::kMonkey, {98, 22, 54, 50});
  art::DrawText(pic, {168, 30, 120, 50}, "PLAY?", art::TitleStyle(34, art::Rgb(200, 40, 40)));
  return art::SpriteFrame(pic, art::ArtTarget(kStory), 170, 80);
}

template <class Frame>
std::vector<RrFrameArt> Frames(int frames, Frame frame) {
  std::vector<RrFrameArt> out;
  // Frames are made in rising order, so a frame's place in the vector is its number; a count of
  // zero or less gives an empty vector.
  for (int f = 0; f < frames; ++f) out.push_back(frame(f));
  return out;
}
std::vector<uint8_t> Encode(std::vector<RrFrameArt> frames) {
  RrSpriteArt art;
  art.frames = std::move(frames);
  return EncodeRr(art);
}
template <class Frame>
std::vector<uint8_t> Encode(int frames, Frame frame) {
  return Encode(Frames(frames, frame));
}

const art::Figure kYesMark{"\u2705", art::Rgb(60, 170, 70)};
const art::Figure kNoMark{"\u274C", art::Rgb(210, 50, 40)};
const art::Figure kMonkeyFace{"\U0001F435", art::Rgb(150, 100, 60)};

}  // namespace

std::vector<RrFrameArt> GuideFrames() { return Frames(scene2::kGuideFrameCount, GuideFrame); }
std::vector<RrFrameArt> WalkerStandingFrames() { return Frames(scene2::kStandingFrameCount, StandingFrame); }
std::vector<RrFrameArt> WalkerWalkingFrames() { return Frames(scene2::kWalkingFrameCount, WalkingFrame); }
std::vector<uint8_t> GuideSprite(int atLeast) {
  // The larger count wins: with atLeast = 0 the layout's own count is written, and a higher
  // atLeast adds frames at the end without changing the earlier ones.
  return Encode(std::max(atLeast, scene2::kGuideFrameCount), GuideFrame);
}
std::vector<uint8_t> WalkerStandingSprite(int atLeast) {
  return Encode(std::max(atLeast, scene2::kStandingFrameCount), StandingFrame);
}
std::vector<uint8_t> WalkerWalkingSprite(int atLeast) {
  return Encode(std::max(atLeast, scene2::kWalkingFrameCount), WalkingFrame);
}
std::vector<uint8_t> SecondGuideSprite(int atLeast) {
  return Encode(std::max(atLeast, scene2::kSecondGuideFrameCount), SecondGuideFrame);
}
std::vector<uint8_t> QuestionPanelSprite(int atLeast) {
  return Encode(std::max(atLeast, scene2::kQuestionPanelFrameCount), QuestionPanelFrame);
}

art::Picture ChildPicture(int pose) {
  art::Picture pic(60, 140);
  ChildPose s;
  // Pose 0 hangs the arm at exactly 0 degrees, not at the default 8; pose 3 raises it to 60.
  s.frontArm = 20.0 * pose;
  DrawChild(pic, false, s);
  return pic;
}

std::vector<uint8_t> AnswerPicture(bool yes, int width, int height) {
  return Encode(scene2::kAnswerPictureFrames, [&](int f) {
    art::Picture pic(width, height);
    // This is an inset, so even frames show a button 3 pixels smaller on each side, and odd frames
    // fill the picture and are lit.
    const double grow = f % 2 ? 0 : 3;
    art::DrawButton(pic, art::Box{0, 0, double(width), double(height)}.Inset(grow), yes ? "YES" : "NO",
                    f % 2 ? art::Press::Lit : art::Press::Face, {}, yes ? &kYesMark : &kNoMark);
    return art::SpriteFrame(pic, art::ArtTarget(kStory));
  });
}

std::vector<uint8_t> LessonQuestionPanel() {
  art::Picture pic(190, 170);
  art::DrawPanel(pic, {0, 0, 190, 170}, art::PanelKind::Paper);
  art::DrawFigure(pic, art::kDove, {40, 14, 70, 66});
  art::DrawFigure(pic, art::kPage, {8, 40, 34, 34});
  art::DrawText(pic, {100, 20, 86, 50}, "FOLD?", art::TitleStyle(26, art::Rgb(200, 40, 40)));
  RrSpriteArt a;
  a.frames.push_back(art::SpriteFrame(pic, art::ArtTarget(kStory), 250, 160));
  return EncodeRr(a);
}

std::vector<uint8_t> FinalChoicePanel() {
  RrSpriteArt a;
  // Frame 0 has plain cards, and frame 1 the same cards highlighted with a thicker edge.
  for (int lit = 0; lit < 2; ++lit) {
    art::Picture pic(196, 137);
    art::DrawPanel(pic, {0, 0, 196, 137}, art::PanelKind::Paper);
    const art::Colour card = lit ? art::Rgb(255, 214, 80) : art::Rgb(240, 232, 210);
    for (const scene2::PanelPart& part : scene2::kFinalHighlights) {
      art::RoundBox(
          pic,
          {double(part.source.left), double(part.source.top), double(part.source.right), double(part.source.bottom)}, 6,
          card, art::kWoodDark, lit ? 3 : 1);
    }
    // The three models: the monkey, the fox and the little monkey's face.
    const scene2::PanelPart* p = scene2::kFinalHighlights;
    // The rows are picked by position, so kFinalHighlights needs at least three, and their order
    // decides which model lands on which card.
    art::DrawFigure(
        pic, art::kMonkey,
        art::ToBox({p[0].source.left, p[0].source.top, p[0].source.left + 70, p[0].source.top + 64}).Inset(6));
    art::DrawFigure(
        pic, art::kFox,
        art::ToBox({p[1].source.left, p[1].source.top, p[1].source.left + 68, p[1].source.top + 64}).Inset(6));
    art::DrawFigure(
        pic, kMonkeyFace,
        art::ToBox({p[2].source.left, p[2].source.top, p[2].source.left + 82, p[2].source.top + 50}).Inset(4));
    a.frames.push_back(art::SpriteFrame(pic, art::ArtTarget(kStory)));
  }
  return EncodeRr(a);
}

std::vector<uint8_t> SparkleSprite() {
  return Encode(4, [](int f) {
    art::Picture pic(40, 40);
    // The radius goes 6, 10, 8, 12 over the four frames, so the star twinkles while it grows,
    // always centred on (20, 20).
    const double r = 6 + 4 * (f % 2) + 2 * (f / 2);
    art::DrawFigure(pic, art::kStar, {20 - r, 20 - r, 2 * r, 2 * r}, art::Pose{false, 0, 0, 1, 1, f * 15.0});
    return art::SpriteFrame(pic, art::ArtTarget(kStory));
  });
}

std::vector<uint8_t> BananaMonkey(int frames) {
  return Encode(frames, [](int f) {
    art::Picture pic(70, 70);
    art::DrawFigure(pic, art::kMonkey, {4, 4, 56, 62}, art::Clip(art::Motion::Wave, 8)[size_t(f) % 8]);
    // The first two frames show the monkey empty-handed, so the sprite needs at least three frames
    // for the banana to appear.
    if (f >= 2) art::DrawFigure(pic, kBanana, {44, 30, 24, 24});
    return art::SpriteFrame(pic, art::ArtTarget(kStory));
  });
}

}  // namespace art2
