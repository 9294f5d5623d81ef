// The hawk's farmyard in the whole playthrough.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "scenes1/hawk_scene_layout.h"
#include "scenes1/scene_panels_layout.h"
#include "tests/e2e/playthrough_stage.h"

namespace playthrough {

inline std::string HawkSound(const std::string& name) { return Sound(std::string(kHawkNarrationFolder) + name); }
inline std::string HawkStops(const std::string& name) { return "stop " + std::string(kHawkNarrationFolder) + name; }

// ---- Winning the hawk game blind ----
//
// The hawk never dives at a chick the dog stands beside, so a dog kept
// beside one chick all game long wins. A chick's walk depends on the
// program's clock only, never on the dog: on the same run it walks the
// same way every time, and the trace tells where (`hawk chick <c> walks
// x=<from> to=<to> t=<ms>`, `... stands x=<x> t=<ms>`) for as long as the
// chick lives. The plan is that walk, learned from a run's trace; a run
// that loses the chick the plan follows tells more of its way.

// Where the chick is `ms` after the game starts (its left edge on the screen).
struct HawkPoint {
  int ms;
  int x;
};
struct HawkPlan {
  int chick = 0;
  // Its way is known up to here (to the game's end once it lived through it).
  int knownMs = 0;
  std::vector<HawkPoint> path;
};

// Learned on the run the whole playthrough makes (HawkPlanText prints it).
inline HawkPlan KnownHawkPlan() {
  return HawkPlan{
      1, 90875, {{0, 390},     {5175, 390},  {6300, 465},  {12825, 465}, {15975, 255}, {19575, 255}, {20475, 315},
                 {26325, 315}, {27450, 390}, {40725, 390}, {42525, 270}, {44100, 270}, {46350, 120}, {47475, 120},
                 {50625, 330}, {61875, 330}, {63900, 195}, {65250, 195}, {67500, 45},  {68625, 45},  {71775, 255},
                 {83025, 255}, {85050, 120}, {86400, 120}, {90875, 418}, {93185, 572}}};
}

// The chick's place at `ms`: between two points it walks evenly; before
// the first and after the last it stands.
inline int HawkChickAt(const std::vector<HawkPoint>& path, int ms) {
  if (path.empty()) return -1;
  if (ms <= path.front().ms) return path.front().x;
  for (size_t i = 1; i < path.size(); ++i) {
    const HawkPoint& a = path[i - 1];
    const HawkPoint& b = path[i];
    if (ms <= b.ms) return b.ms == a.ms ? b.x : a.x + (b.x - a.x) * (ms - a.ms) / (b.ms - a.ms);
  }
  return path.back().x;
}

// What one game's trace tells of a chick: its way, how long it is known.
struct HawkChickSeen {
  std::vector<HawkPoint> path;
  int knownMs = 0;
};

// The lines of the first hawk game in a trace: from its start to its end
// (won or lost); empty when it never started.
inline std::vector<std::string> FirstHawkGame(const std::vector<std::string>& trace, bool* won) {
  std::vector<std::string> game;
  bool in = false;
  *won = false;
  for (const std::string& l : trace) {
    if (!in && l.rfind("hawk game starts", 0) == 0) in = true;
    if (!in) continue;
    game.push_back(l);
    if (l.rfind(Sound(kGameWonEffect), 0) == 0 || l.rfind(Sound(kGameLostEffect), 0) == 0) {
      *won = l.rfind(Sound(kGameWonEffect), 0) == 0;
      break;
    }
  }
  return game;
}

inline HawkChickSeen SeenInTheGame(const std::vector<std::string>& game, int chick) {
  HawkChickSeen seen;
  const std::string me = "hawk chick " + std::to_string(chick) + " ";
  int to = -1;  // where it was walking, when it was
  int lastMs = 0;
  double speed = 0;  // px per ms, from its walks
  int taken = -1;
  for (const std::string& l : game) {
    int x = 0, t = 0, target = 0, who = 0;
    const size_t at = l.rfind(" t=");
    if (at != std::string::npos) lastMs = std::atoi(l.c_str() + at + 3);
    if (l.rfind(me, 0) == 0) {
      if (std::sscanf(l.c_str() + me.size(), "walks x=%d to=%d t=%d", &x, &target, &t) == 3) {
        to = target;
      } else if (std::sscanf(l.c_str() + me.size(), "stands x=%d t=%d", &x, &t) == 2) {
        if (to >= 0 && !seen.path.empty() && t > seen.path.back().ms) {
          speed = std::max(speed, double(std::abs(x - seen.path.back().x)) / (t - seen.path.back().ms));
        }
        to = -1;
      } else {
        continue;
      }
      seen.path.push_back({t, x});
    } else if (std::sscanf(l.c_str(), "hawk takes chick %d t=%d", &who, &t) == 2 && who == chick) {
      taken = t;
      break;
    }
  }
  if (taken < 0) {
    seen.knownMs = lastMs;
    return seen;
  }
  seen.knownMs = taken;
  // Taken on its way: it would have walked on to where it was going, at
  // the pace its other walks show (or a chick's usual toddle).
  if (to >= 0 && !seen.path.empty()) {
    const HawkPoint from = seen.path.back();
    const double v = speed > 0 ? speed : 20.0 / 225;
    const int way = to > from.x ? 1 : -1;
    const int here = std::clamp(from.x + int(way * v * (taken - from.ms)), std::min(from.x, to), std::max(from.x, to));
    seen.path.push_back({taken, here});
    seen.path.push_back({taken + int(std::abs(to - here) / v), to});
  }
  return seen;
}

// Takes in what a run's trace shows of the first hawk game; true when the
// plan now knows more, so that another run is worth it.
inline bool LearnHawkPlan(const std::vector<std::string>& trace, HawkPlan& plan) {
  bool won = false;
  const std::vector<std::string> game = FirstHawkGame(trace, &won);
  if (game.empty() || won) return false;
  const HawkChickSeen seen[2] = {SeenInTheGame(game, 0), SeenInTheGame(game, 1)};
  // A plan made on another run (the stages before it changed) puts its
  // chick where this trace does not: it is of no more use.
  const HawkChickSeen& mine = seen[plan.chick == 1 ? 1 : 0];
  bool fits = true;
  for (const HawkPoint& p : mine.path) {
    if (p.ms <= std::min(plan.knownMs, mine.knownMs) && std::abs(HawkChickAt(plan.path, p.ms) - p.x) > 2) fits = false;
  }
  const int best = seen[1].knownMs > seen[0].knownMs ? 1 : 0;
  if (fits && plan.knownMs >= seen[best].knownMs) return false;
  plan.chick = best;
  plan.knownMs = seen[best].knownMs;
  plan.path = seen[best].path;
  return true;
}

inline std::string HawkPlanText(const HawkPlan& plan) {
  std::string s = "HawkPlan{" + std::to_string(plan.chick) + ", " + std::to_string(plan.knownMs) + ", {";
  for (size_t i = 0; i < plan.path.size(); ++i) {
    s += (i ? ", {" : "{") + std::to_string(plan.path[i].ms) + ", " + std::to_string(plan.path[i].x) + "}";
  }
  return s + "}}";
}

// The pointer through the game: on the planned chick's middle, moved
// while it walks. The script player takes one pass of the program's loop
// (5 ms of its clock) for each pointer move, which the waits make up for.
inline std::string FollowTheChick(const HawkPlan& plan, int gameMs, const std::string& shot) {
  constexpr int kPassMs = 5;
  std::string s;
  int last = -1000;
  int clock = 0;
  for (int ms = 0; ms <= gameMs; ms += 50) {
    if (ms == 5000) {
      if (ms > clock) s += Wait(ms - clock);
      clock = std::max(clock, ms);
      s += Shot(shot);
    }
    const int chick = HawkChickAt(plan.path, ms);
    const int x = chick < 0 ? 320 : chick + 20;
    if (std::abs(x - last) < 8) continue;
    if (ms > clock) s += Wait(ms - clock);
    clock = std::max(clock, ms) + kPassMs;
    s += "move " + std::to_string(x) + " 300\n";
    last = x;
  }
  return s;
}

// The hawk's farmyard: the cock's story as the child sets off, clicked
// again for its retell and its question, answered into the lesson and
// back; on past the dog to the goose in the middle, where the hawk lands
// and the guide offers the game, taken; the introduction heard out; the
// game, the dog kept beside a chick by the plan (won) or parked at the
// yard's left end (lost); the replay declined and the closing; the choice
// panel closed; the butterfly's and the peacock's stories on the walk out
// into the wood.
inline Stage HawkScene(Games games, Way way, const HawkPlan& plan = KnownHawkPlan()) {
  if (way == Way::Short) return FirstSeriesScene("the hawk scene", "hawk", ModeHawk, 0, ModeBear, 0, way);
  const bool win = games == Games::Won;
  Stage s{"the hawk scene", Until(Mode(ModeHawk)) + Wait(1500) + Shot("hawk"), {}, "hawk"};
  s.script += steps::kPointRight + Wait(600) + kRestInTheMiddle + Until(HawkStops("E1_04.wav")) + Wait(1500) +
              "click 202 356\n" + Until(Sound(kQuestionAsk)) + Until(Sound(kPanelOpensEffect)) +
              steps::ClickAt(kAnswerYesRect) + Until(Mode(ModeHawk, SubLesson)) + Wait(1500) +
              steps::kBackFromTheLesson + Until(Mode(ModeHawk)) + Wait(1000);
  s.script += steps::kPointRight + Until(HawkStops("E2_09.wav")) + Wait(300) + steps::ClickAt(kGuideYesRect) +
              Until("hawk game starts");
  s.script +=
      win ? FollowTheChick(plan, kMiniGameMs + 2000, "hawkgame") : "move 0 300\n" + Wait(5000) + Shot("hawkgame");
  s.script += Until("sound ..\\SoundEffect\\public\\E2-7s") + kRestInTheMiddle +
              Until("stop " + std::string(kReplayAsk)) + Wait(300) + steps::ClickAt(kGuideNoRect) +
              Until(HawkStops("E2_39.wav")) + Until(Sound(kPanelOpensEffect)) + Wait(1000) + Shot("hawkchoice") +
              "click 50 50\n" + Wait(1000);
  s.script += WalkOffTheRightEnd(0, ModeMorphToBear);
  s.shows = {HawkSound("E1_01.wav"),    HawkSound("E1_05.wav"), Sound(kQuestionAsk),
             Mode(ModeHawk, SubLesson), Mode(ModeHawk),         HawkSound("E2_01.wav"),
             HawkSound("E2_09.wav"),    HawkSound("E2_13.wav"), "hawk game starts"};
  if (win) {
    s.shows.insert(s.shows.end(), {Sound(kTimeUpEffect), Sound(kGameWonEffect), HawkSound("E2_24.wav"),
                                   Sound(kReplayAsk), HawkSound("E2_28.wav")});
  } else {
    s.shows.insert(s.shows.end(),
                   {Sound(kGameLostEffect), HawkSound("E2_40.wav"), Sound(kReplayAsk), HawkSound("E2_10.wav")});
  }
  s.shows.insert(s.shows.end(), {HawkSound("E2_39.wav"), HawkSound("E3_01.wav"), HawkSound("E3_12.wav"),
                                 "user saved mode=3 ", Mode(ModeMorphToBear), Mode(ModeBear)});
  return s;
}

}  // namespace playthrough
