// A bear game won blind in a scripted run, and how the plan that wins it
// is learned from the run's trace.
//
// On the virtual clock one script always plays the same game, but which
// food falls when follows from the program's clock when the game's timer
// calls (it seeds the draw), so anything that makes the run longer before
// the game changes the food. The trace tells the clock each food was
// drawn with, and the timer calls a period apart, so the kinds still to
// come are foretold from the last one seen: one run teaches them all.
// The lids swing from the game's start on, so whether a drop meets a shut
// lid depends only on when in the game it is made, into which hole, and
// on the way the game was taken up (from the menu the food comes a little
// later): what is learned about the lids holds whatever came before. The
// plan keeps the kind of each food in turn, and for each turn and hole how
// long after the catch the food is dropped; when the trace shows the plan
// no longer fits (another kind of food, a drop on a shut lid), the plan
// learns from it and the run is tried again.
#pragma once
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/types.h"
#include "scenes1/bear_scene_layout.h"
#include "scenes1/scene_panels_layout.h"

// Where the game's presses go: the lowest place of the stack (the food's
// sprite is 56 px square) and the holes, hole 3 below the watching guide.
inline constexpr plat::Point kBearStackPlace0 = {320, 172};
inline constexpr plat::Point kBearHoleClicks[kBearHoles] = {{97, 460}, {237, 460}, {432, 460}, {530, 476}};

// A game won by plan: the kind of each food in turn, and for each turn
// and hole how long after its catch the food is dropped.
struct BearPlan {
  std::vector<int> kinds;
  std::vector<std::array<int, kBearHoles>> dropAfterMs;
};

// A drop this soon after the catch, unless a shut lid taught otherwise.
constexpr int kBearFirstDropAfterMs = 150;
// A drop that met a shut lid is tried this much later in its turn next time.
constexpr int kBearDropShiftMs = 400;
constexpr int kBearDropWindowMs = 2400;
// A food every period of the game's time.
constexpr int kBearGameTurns = kBearGameMs / kBearItemPeriodMs;

inline void GrowBearPlan(BearPlan& plan, size_t turns) {
  while (plan.kinds.size() < turns) plan.kinds.push_back(0);
  std::array<int, kBearHoles> first;
  first.fill(kBearFirstDropAfterMs);
  while (plan.dropAfterMs.size() < turns) plan.dropAfterMs.push_back(first);
}

// What the lids taught in a game taken up at the guide's invitation,
// found by LearnBearPlan on the generated tree: for each turn of the game
// and each hole, how long after the catch a drop misses every shut lid.
inline const std::vector<std::array<int, kBearHoles>>& KnownBearLidDrops() {
  static const std::vector<std::array<int, kBearHoles>> drops = {
      {{950, 1350, 150, 950}},  {{1350, 150, 150, 1350}}, {{150, 150, 150, 150}},  {{150, 150, 150, 150}},
      {{150, 150, 950, 150}},   {{150, 150, 1350, 150}},  {{150, 550, 150, 150}},  {{550, 1350, 150, 550}},
      {{1350, 150, 150, 1350}}, {{1750, 150, 150, 1750}}, {{150, 150, 150, 150}},  {{150, 150, 550, 150}},
      {{150, 150, 950, 150}},   {{150, 550, 1750, 150}},  {{550, 950, 150, 550}},  {{950, 1350, 150, 950}},
      {{1350, 150, 150, 1350}}, {{150, 150, 150, 150}},   {{150, 150, 550, 150}},  {{150, 150, 950, 150}},
      {{150, 150, 1350, 150}},  {{150, 950, 150, 150}},   {{550, 1350, 150, 550}}, {{1350, 150, 150, 1350}},
      {{150, 150, 150, 150}},   {{150, 150, 150, 150}},   {{150, 150, 550, 150}},  {{150, 150, 1350, 150}},
      {{150, 550, 1750, 150}},  {{150, 150, 150, 150}}};
  return drops;
}

// A plan for the foods `kinds`, dropped as the lids taught.
inline BearPlan BearPlanFor(std::vector<int> kinds) {
  BearPlan plan{std::move(kinds), KnownBearLidDrops()};
  GrowBearPlan(plan, kBearGameTurns);
  return plan;
}

inline std::string BearClick(plat::Point p) {
  return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The game played by `plan`, from the moment the game starts: the script
// waits for the first food, then catches each one as it comes in and
// drops it into the hole of its kind. `shotLine` (a script line, or empty)
// is taken while the fourth food is carried. The script ends with the last
// drop; what follows waits for the game's end.
inline std::string PlayTheBearGame(const BearPlan& plan, const std::string& shotLine = "") {
  std::string s = "until bear item kind=\n";
  int now = 0;
  auto at = [&](int ms, const std::string& line) {
    if (ms > now) s += "wait " + std::to_string(ms - now) + "\n";
    now = std::max(now, ms);
    s += line;
  };
  for (size_t i = 0; i < plan.kinds.size() && i < plan.dropAfterMs.size(); ++i) {
    const int arrives = kBearItemPeriodMs * int(i);
    const int kind = plan.kinds[i] % kBearHoles;
    at(arrives + 100, BearClick(kBearStackPlace0));
    if (i == 3 && !shotLine.empty()) at(arrives + 600, shotLine);
    at(arrives + 100 + plan.dropAfterMs[i][size_t(kind)], BearClick(kBearHoleClicks[kind]));
  }
  return s;
}

inline std::string BearEffectLine(const char* effect) { return std::string("sound ") + effect + " loop=0 music=0"; }

// The lines of the first bear game in a trace: from its first food to its
// end (the won or the lost effect); empty when no game was played.
inline std::vector<std::string> FirstBearGame(const std::vector<std::string>& trace) {
  std::vector<std::string> out;
  bool started = false;
  for (const std::string& l : trace) {
    if (l.rfind("bear ", 0) == 0) started = true;
    if (!started) continue;
    out.push_back(l);
    if (l == BearEffectLine(kGameWonEffect) || l == BearEffectLine(kGameLostEffect)) break;
  }
  return out;
}

inline bool BearGameWon(const std::vector<std::string>& game) {
  return !game.empty() && game.back() == BearEffectLine(kGameWonEffect);
}

// The kind of a food drawn with the clock at `at`, as the game draws it.
inline int ForetoldBearKind(uint32_t at) {
  plat::CrtSrand(at);
  return plat::CrtRand() % kBearItemKinds;
}

// Takes in what the first bear game of `trace` showed: the kinds of food
// that fell, and the drop that met a shut lid, tried later in its turn.
// True when the plan changed and another run is worth it.
inline bool LearnBearPlan(const std::vector<std::string>& trace, BearPlan& plan) {
  const std::vector<std::string> game = FirstBearGame(trace);
  if (game.empty() || BearGameWon(game)) return false;
  const BearPlan before = plan;
  GrowBearPlan(plan, kBearGameTurns);
  size_t item = 0;
  size_t drop = 0;
  unsigned lastAt = 0;
  for (const std::string& l : game) {
    int kind = 0;
    int hole = 0;
    if (std::sscanf(l.c_str(), "bear item kind=%d at=%u", &kind, &lastAt) >= 1) {
      GrowBearPlan(plan, item + 1);
      plan.kinds[item++] = kind;
    } else if (std::sscanf(l.c_str(), "bear drop kind=%d hole=%d", &kind, &hole) == 2) {
      if (l.find(" on the lid") != std::string::npos && drop < plan.dropAfterMs.size() && hole >= 0 &&
          hole < kBearHoles) {
        int& after = plan.dropAfterMs[drop][size_t(hole)];
        after = (after + kBearDropShiftMs) % kBearDropWindowMs;
      }
      ++drop;
    }
  }
  for (size_t next = item; item > 0 && lastAt > 0 && next < plan.kinds.size(); ++next) {
    plan.kinds[next] = ForetoldBearKind(lastAt + uint32_t(kBearItemPeriodMs) * uint32_t(next - item + 1));
  }
  return plan.kinds != before.kinds || plan.dropAfterMs != before.dropAfterMs;
}

// The plan as C++ to paste: its kinds as a known plan, and the lid
// timings when they have learned something new.
inline std::string BearPlanText(const BearPlan& plan) {
  std::string text = "BearPlanFor({";
  for (size_t i = 0; i < plan.kinds.size(); ++i) text += (i ? ", " : "") + std::to_string(plan.kinds[i]);
  text += "})";
  if (plan.dropAfterMs == KnownBearLidDrops()) return text;
  text += "; KnownBearLidDrops() {";
  for (size_t i = 0; i < plan.dropAfterMs.size(); ++i) {
    const auto& d = plan.dropAfterMs[i];
    text += std::string(i ? ", " : "") + "{{" + std::to_string(d[0]) + ", " + std::to_string(d[1]) + ", " +
            std::to_string(d[2]) + ", " + std::to_string(d[3]) + "}}";
  }
  return text + "}";
}
