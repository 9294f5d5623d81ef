/*
 * Paints short story videos with a rising tone and writes them as AVI files. A scene pairs a
 * backdrop painted once with a callback that draws the moving figures and text. For each frame the
 * backdrop is pasted at its pan position, the callback draws over it, and the result is reduced to
 * palette entries, which a lookup table darkens near both ends. Movement depends only on the frame
 * number and on t, which runs from 0 at the first frame to 1 at the last, so the scenes keep no
 * state from frame to frame.
 */
#include "demodata/story_videos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "demodata/art/art.h"
#include "demodata/tree.h"

namespace {

using namespace art;

// Frames of fading at each end; the very first and last are black.
constexpr int kFadeFrames = 4;

// What one video shows. The backdrop has to be wider than the frame by the pan, or the last frames
// would run past its right edge. The callback works in frame coordinates, so its figures do not
// move with the pan.
struct Scene {
  Picture backdrop;  // drawn once, wider than the frame when it pans
  double pan;        // pixels the backdrop moves over the whole video
  std::function<void(Picture&, double t, int frame)> figures;
};

// A meadow the size of the frame (and `extra` wider for panning).
Picture Meadow(int w, int h, double extra, uint32_t seed, bool sun = true) {
  Picture pic(int(w + extra), h);
  Landscape l;
  l.horizon = h * 0.55;
  l.groundY = h * 0.8;
  // Counted over the full painted width, so a panning meadow is as dense as a still one: 640 plus
  // 160 gives 5 trees and 3 clouds.
  l.trees = std::max(2, int((w + extra) / 160));
  l.clouds = std::max(2, int((w + extra) / 220));
  l.sun = sun;
  l.seed = seed;
  DrawLandscape(pic, l);
  return pic;
}

// Figures walk from left to right across the frame over the video.
void Parade(Picture& pic, double t, int frame, const std::vector<const Figure*>& figures, double size, double groundY) {
  const double w = pic.Width();
  const double gap = size * 1.25;
  // Far enough for the whole line to start off the left edge and end off the right one. With w
  // 640, size 96 and five figures the gap is 120 and the travel 1240: the last figure goes from
  // -600 to 640.
  const double travel = w + gap * figures.size();
  const std::vector<Pose> walk = Clip(Motion::Walk, 4, true);
  const std::vector<Pose> jump = Clip(Motion::Jump, 6, true);
  const std::vector<Pose> fly = Clip(Motion::Fly, 4, true);
  for (size_t i = 0; i < figures.size(); ++i) {
    const double x = -gap * (i + 1) + travel * t;
    const Figure* f = figures[i];
    // Adding i puts neighbours out of step with each other.
    Pose pose = walk[size_t(frame + i) % walk.size()];
    double y = groundY - size;
    // Figures are recognised by address, so the list must point at the shared figures themselves;
    // a copy of the frog would walk.
    if (f == &kFrog) pose = jump[size_t(frame + i) % jump.size()];
    if (f == &kHawk) {
      pose = fly[size_t(frame) % fly.size()];
      y = groundY - size * 2.6;
    }
    DrawFigure(pic, *f, {x, y, size, size}, pose);
  }
}

Scene LogoScene(int w, int h) {
  Scene s{Picture(w, h), 0, nullptr};
  VerticalGradient(s.backdrop, {0, 0, double(w), double(h)}, Rgb(40, 90, 170), Rgb(170, 208, 246));
  Random rnd(5);
  for (int i = 0; i < 40; ++i) {
    const double x = rnd.Range(0, w), y = rnd.Range(0, h * 0.5);
    Ellipse(s.backdrop, x, y, 1.5, 1.5, Rgb(255, 250, 220));
  }
  DrawHills(s.backdrop, h * 0.82, h * 0.03, w * 0.6, 0, Rgb(110, 180, 90), Rgb(60, 130, 60));
  // The sizes are captured by value because the callback runs after this function has returned.
  s.figures = [w, h](Picture& pic, double t, int frame) {
    const double size = h * 0.26;
    Pose flap = Clip(Motion::Fly, 4, true)[size_t(frame) % 4];
    // From -size to w, so the dove enters from outside the left edge and has left at the right by
    // the last frame.
    DrawFigure(pic, kDove, {-size + (w + size) * t, h * 0.12 + h * 0.06 * std::sin(t * 6), size, size}, flap);
    DrawText(pic, {0, h * 0.4, double(w), h * 0.2}, "Velmora", TitleStyle(h * 0.17, Rgb(160, 60, 30)));
    DrawText(pic, {0, h * 0.6, double(w), h * 0.1}, "Paper folding stories", LightStyle(h * 0.06));
    const double star = h * 0.07;
    for (int k = 0; k < 5; ++k) {
      Pose twinkle;
      // The k terms shift each star's phase, so the five do not twinkle together; the scale stays
      // between 0.6 and 1.
      twinkle.tilt = 20 * std::sin(frame * 0.6 + k);
      twinkle.sx = twinkle.sy = 0.8 + 0.2 * std::sin(frame * 0.8 + k * 2);
      DrawFigure(pic, kStar, {w * (0.14 + 0.18 * k), h * 0.74, star, star}, twinkle);
    }
  };
  return s;
}

Scene IntroScene(int w, int h) {
  // The extra width and the pan are the same quarter of the frame, so the last frame ends at the
  // backdrop's right edge. Change both together.
  Scene s{Meadow(w, h, w * 0.25, 21), w * 0.25, nullptr};
  s.figures = [w, h](Picture& pic, double t, int frame) {
    DrawText(pic, {0, h * 0.05, double(w), h * 0.14}, "Five stories to fold", TitleStyle(h * 0.1));
    Parade(pic, t, frame, {&kHawk, &kBear, &kFrog, &kFox, &kGoose}, h * 0.2, h * 0.9);
  };
  return s;
}

Scene StartScene(int w, int h) {
  Scene s{Picture(w, h), 0, nullptr};
  VerticalGradient(s.backdrop, {0, 0, double(w), double(h)}, Rgb(255, 244, 214), Rgb(236, 206, 150));
  DrawPanel(s.backdrop, {w * 0.1, h * 0.62, w * 0.8, h * 0.3}, PanelKind::Wood);
  s.figures = [w, h](Picture& pic, double t, int frame) {
    const double side = h * 0.42;
    const Box box{w / 2.0 - side / 2, h * 0.16, side, side};
    if (t < 0.55) {
      // The fold reaches 1 at t = 0.5 and the value runs on to just under 1.1 before the dove
      // takes over at 0.55.
      DrawPaperFold(pic, box, t / 0.5);
    } else {
      Pose flap = Clip(Motion::Fly, 4, true)[size_t(frame) % 4];
      // The lift counts from 0.55, so the dove starts exactly in the paper's box and rises without
      // a jump, to -0.27 at the end.
      flap.dy -= (t - 0.55) * 0.6;
      DrawFigure(pic, kDove, box, flap);
    }
    DrawText(pic, {w * 0.1, h * 0.62, w * 0.8, h * 0.3}, "Let's fold!", LightStyle(h * 0.12));
  };
  return s;
}

Scene StoryScene(int w, int h) {
  Scene s{Meadow(w, h, w * 0.6, 33), w * 0.6, nullptr};
  // Placed in backdrop coordinates: the pond spans 0.9 to 1.3 frame widths, so it only peeps in at
  // first and is fully in view from t = 0.5, when the pan has covered 0.3 widths.
  DrawPond(s.backdrop, {w * 0.9, h * 0.83, w * 0.4, h * 0.1});
  DrawHouse(s.backdrop, w * 1.35, h * 0.8, w * 0.22, h * 0.3);
  s.figures = [w, h](Picture& pic, double t, int frame) {
    DrawText(pic, {0, h * 0.04, double(w), h * 0.13}, "Once upon a time...", TitleStyle(h * 0.09));
    const double size = h * 0.22;
    Pose fly = Clip(Motion::Fly, 4, true)[size_t(frame) % 4];
    DrawFigure(pic, kHawk, {w * (0.1 + 0.6 * t), h * 0.2 + h * 0.05 * std::sin(t * 9), size, size}, fly);
    Pose walk = Clip(Motion::Walk, 4, true)[size_t(frame) % 4];
    // The walker gains 0.4 widths in the frame while the ground slides back 0.6, so it covers one
    // full width of meadow.
    DrawFigure(pic, kPersonWalking, {w * (0.05 + 0.4 * t), h * 0.62, size * 0.8, size * 1.1}, walk);
  };
  return s;
}

Scene EndingScene(int w, int h, StoryVideo which) {
  // Anything that is neither high nor low gets the middle ending: a sunny meadow, waving friends
  // and no trophy.
  const bool high = which == StoryVideo::EndingHigh;
  const bool low = which == StoryVideo::EndingLow;
  Scene s{low ? Picture(w, h) : Meadow(w, h, 0, high ? 41 : 43), 0, nullptr};
  if (low) {  // evening: the friends say good night
    VerticalGradient(s.backdrop, {0, 0, double(w), double(h)}, Rgb(24, 40, 110), Rgb(110, 150, 230));
    DrawHills(s.backdrop, h * 0.8, h * 0.04, w * 0.7, 30, Rgb(70, 110, 70), Rgb(40, 70, 50));
    Ellipse(s.backdrop, w * 0.8, h * 0.2, h * 0.07, h * 0.07, Rgb(250, 246, 210));
  }
  s.figures = [w, h, high, low](Picture& pic, double t, int frame) {
    const char* words = high ? "Wonderful!" : low ? "See you soon!" : "Well done!";
    DrawText(pic, {0, h * 0.05, double(w), h * 0.16}, words, TitleStyle(h * 0.12));
    if (high) {
      Pose shine;
      shine.sy = 1 + 0.05 * std::sin(frame * 0.7);
      DrawFigure(pic, kTrophy, {w * 0.4, h * 0.25, w * 0.2, h * 0.3}, shine);
    }
    const Figure* friends[] = {&kBear, &kFrog, &kFox, &kGoose};
    const Motion motion = high ? Motion::Jump : low ? Motion::Idle : Motion::Wave;
    const double size = h * 0.22;
    for (int k = 0; k < 4; ++k) {
      const std::vector<Pose> clip = Clip(motion, 6, k >= 2);
      const double x = w * (0.08 + 0.23 * k);
      DrawFigure(pic, *friends[k], {x, h * 0.88 - size, size, size}, clip[size_t(frame + k) % clip.size()]);
    }
    if (!low) {
      for (int k = 0; k < 3; ++k) {
        const double star = h * 0.08;
        Pose spin;
        // Twelve degrees a frame makes a full turn in 30 frames.
        spin.tilt = frame * 12.0 + k * 40;
        DrawFigure(pic, kStar, {w * (0.15 + 0.3 * k), h * (0.25 + 0.05 * std::sin(t * 8 + k)), star, star}, spin);
      }
    }
  };
  return s;
}

Scene SceneFor(StoryVideo which, int w, int h) {
  switch (which) {
    case StoryVideo::Logo:
      return LogoScene(w, h);
    case StoryVideo::Intro:
      return IntroScene(w, h);
    case StoryVideo::Start:
      return StartScene(w, h);
    case StoryVideo::Story:
      return StoryScene(w, h);
    // The endings share one painter. A new kind of video without its own case would also land
    // here.
    default:
      return EndingScene(w, h, which);
  }
}

std::vector<int16_t> RisingTone(double seconds, int rate) {
  std::vector<int16_t> sound;
  const size_t samples = size_t(seconds * rate);
  double phase = 0;
  for (size_t i = 0; i < samples; ++i) {
    const double t = double(i) / double(samples);
    // The pitch climbs an octave, from 330 to 660 Hz. The phase is summed sample by sample, since
    // multiplying the changing pitch by the elapsed time would make the tone climb too fast.
    phase += 2 * M_PI * (330.0 + 330.0 * t) / rate;
    // Ramps over the first and last eighth, so the tone starts and ends without a click.
    const double fade = std::min({1.0, t * 8, (1 - t) * 8});
    sound.push_back(int16_t(6000 * fade * std::sin(phase)));
  }
  return sound;
}

}  // namespace

AviVideo MakeStoryVideo(StoryVideo which, int width, int height, double seconds, int frameRate) {
  AviVideo v;
  v.width = width;
  v.height = height;
  v.rate = uint32_t(frameRate);
  v.scale = 1;
  v.compression = AviCompression::Rle8;
  v.palette = DemoPalette(DemoPaletteKind::Story);
  // Black is the screen's own clear colour, so the fades may reach it.
  PaletteTarget target = ArtTarget(DemoPaletteKind::Story, false);
  target.first = 0;
  // At least 9 frames: four of fade at each end and one at full brightness between them. This also
  // keeps the divisor of t above zero.
  const int frames = std::max(2 * kFadeFrames + 1, int(std::lround(seconds * frameRate)));
  Scene scene = SceneFor(which, width, height);
  const std::vector<uint8_t> backdrop = Quantise(scene.backdrop, target);
  std::array<std::array<uint8_t, 256>, kFadeFrames> fades{};
  for (int step = 0; step < kFadeFrames; ++step) {
    for (int i = 0; i < 256; ++i) {
      const plat::Color c = v.palette[size_t(i)];
      const double k = double(step) / kFadeFrames;
      // Step 0 maps every entry to black, and steps 1 to 3 to the nearest entry at 25, 50 and 75
      // percent.
      fades[size_t(step)][size_t(i)] = NearestEntry(target, Mix(Rgb(0, 0, 0), Rgb(c.r, c.g, c.b), k));
    }
  }
  Picture frame(width, height);  // one picture drawn afresh for every frame
  for (int f = 0; f < frames; ++f) {
    const double t = double(f) / double(frames - 1);
    // The picture is reused, so the previous frame's figures must be cleared first.
    Fill(frame, Rgb(0, 0, 0, 0));
    // Whole pixels, so the backdrop's colours stay as they were drawn.
    const int shift = int(std::lround(scene.pan * t));
    Paste(frame, scene.backdrop, -shift, 0);
    scene.figures(frame, t, f);
    // The shift must be the one used for the paste, so that the quantised backdrop lines up with
    // the frame.
    std::vector<uint8_t> pixels = QuantiseOver(frame, scene.backdrop, backdrop, shift, target);
    // The fades darken the frame's entries: one small map per step.
    const int edge = std::min(f, frames - 1 - f);
    if (edge < kFadeFrames) {
      const std::array<uint8_t, 256>& dim = fades[size_t(edge)];
      for (uint8_t& px : pixels) px = dim[px];
    }
    v.frames.push_back(std::move(pixels));
  }
  v.sound = RisingTone(seconds, v.soundRate);
  return v;
}

bool WriteStoryVideo(DemoTree& tree, const std::string& programPath, StoryVideo which, int width, int height,
                     double seconds) {
  return tree.Write(programPath, EncodeAvi(MakeStoryVideo(which, width, height, seconds)));
}
