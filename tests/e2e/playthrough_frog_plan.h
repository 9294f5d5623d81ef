// How a blind script wins the pond's game. The visit draws one of two
// games; on the virtual clock everything in a round follows from the time
// it begins, so a run that changes anything before the pond changes the
// round. A plan is a list of presses of the button, in ms from the round's
// start (the trace's `frog round` line); it is learned from the trace of a
// run, where the round tells what it brought and where the child's animal
// went (`frog fly …`, `frog food …`, `frog jump top …`, `frog hare lands …`).
//
// Flies come every 3 s whatever the frogs do, and a fly flying right starts
// at the left edge, where the child's frog sits: each one is caught there
// as it comes, before the rival can reach it, and between them the flies
// flying left are caught as they leave at the left edge. The jump's height
// is the time the button is held; the bar it rises to climbs back slowly
// after a jump, so a press soon after one is held for less.
//
// The carrots on the child's row come every 4 s while each is left to
// spoil: the next one comes up on the first beat of the food timer after
// the row is free. A carrot eaten shortly before it would spoil frees the
// row on the same beat, so eating changes nothing that follows, and one
// run shows every carrot the next runs will see. The hare jumps as far as
// it was charged.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "scenes1/frog_scene_layout.h"
#include "scenes1/scene_panels_layout.h"

namespace playthrough {

// A press of the button for the round's `item`-th fly or carrot: down at
// `downMs` from the round's start, held `holdMs`.
struct FrogPress {
  int item;
  int downMs;
  int holdMs;
  bool operator==(const FrogPress& o) const { return item == o.item && downMs == o.downMs && holdMs == o.holdMs; }
};

struct FrogPlan {
  std::string game;  // "flies" or "hares": the game the visit draws
  std::vector<FrogPress> presses;
  bool operator==(const FrogPlan& o) const { return game == o.game && presses == o.presses; }
};

namespace frogplan {

constexpr int kFrameMs = 25;  // the program's frame
constexpr int kRoundMs = 90000;
// Where the script keeps the pointer in the round: the child's frog at the
// left edge stays there; nothing of the menu lies there.
constexpr int kPressX = 5, kPressY = 400;

// ---- The trace of a round ----

struct RoundItem {
  int number = 0;
  int at = 0;
  bool flyingRight = false;  // a fly
  int y = 0;                 // a fly's height
  bool childsRow = false;    // a carrot
  int x = 0;                 // a carrot's place
  int eatenByChildAt = -1;
};
struct JumpTop {
  int at, y;
};
struct HareLanding {
  int at, x, charge, reach;
};
struct Round {
  std::string game;
  bool won = false;
  std::vector<RoundItem> items;
  std::vector<JumpTop> tops;
  std::vector<HareLanding> landings;
};

inline int AtOf(const std::string& line) {
  const size_t p = line.rfind(" at=");
  return p == std::string::npos ? -1 : std::atoi(line.c_str() + p + 4);
}
inline int FieldOf(const std::string& line, const std::string& name) {
  const size_t p = line.find(" " + name + "=");
  return p == std::string::npos ? 0 : std::atoi(line.c_str() + p + name.size() + 2);
}

// The first round of the pond in a whole run's trace, to its time up.
inline Round FirstRound(const std::vector<std::string>& trace) {
  Round r;
  bool in = false;
  bool timeUp = false;
  for (const std::string& l : trace) {
    if (timeUp) {
      if (l.rfind("sound ", 0) != 0) continue;
      r.won = l.rfind(std::string("sound ") + kGameWonEffect, 0) == 0;
      break;
    }
    if (!in) {
      if (l.rfind("frog round ", 0) == 0) {
        r.game = l.substr(11);
        in = true;
      }
      continue;
    }
    if (l.rfind(std::string("sound ") + kTimeUpEffect, 0) == 0) {
      timeUp = true;
      continue;
    }
    int n = 0;
    char word[16] = {0};
    if (std::sscanf(l.c_str(), "frog fly %d %15s", &n, word) == 2 ||
        std::sscanf(l.c_str(), "frog food %d %15s", &n, word) == 2) {
      const std::string w = word;
      if (w.rfind("flying=", 0) == 0 || w.rfind("row=", 0) == 0) {
        // A fly flying some way at some height, or a carrot on a row at some place.
        RoundItem it;
        it.number = n;
        it.at = AtOf(l);
        it.flyingRight = w == "flying=right";
        it.y = FieldOf(l, "y");
        it.childsRow = w == "row=child";
        it.x = FieldOf(l, "x");
        r.items.push_back(it);
      } else if (l.find(" eaten by=child") != std::string::npos || l.find(" caught by=child") != std::string::npos) {
        for (RoundItem& it : r.items) {
          if (it.number == n) it.eatenByChildAt = AtOf(l);
        }
      }
    } else if (l.rfind("frog jump top ", 0) == 0) {
      r.tops.push_back({AtOf(l), FieldOf(l, "y")});
    } else if (l.rfind("frog hare lands ", 0) == 0) {
      r.landings.push_back({AtOf(l), FieldOf(l, "x"), FieldOf(l, "charge"), FieldOf(l, "reach")});
    }
  }
  return r;
}

// ---- The fly game ----

constexpr int kBarLow = kJumpBarLow, kBarStep = kJumpBarStep, kBarHigh = kJumpBarHigh;
constexpr int kFrogY = kPlayerFrogY, kJumpStep = kFrogJumpStep;
// When a fly is over the child's frog at the left edge: one flying right
// soon after it comes, one flying left just before it leaves.
constexpr int kRightFlyTopAfter = 150, kLeftFlyTopAfter = 5200;
// Frames from the release to the top of a jump to `bar`.
inline int RiseMs(int bar) { return kFrameMs * (int(std::ceil((kFrogY + 30 - bar) / double(kJumpStep))) + 5); }
inline int FallMs(int bar) { return kFrameMs * (int(std::ceil((kFrogY - bar) / double(kJumpStep))) + 1); }

struct FlyJump {
  int top;  // the time of its top
  int y;    // its height
};
// The bar a press at `downMs` starts from: the lowest after a jump `before`
// (none: resting long), climbing a step a frame once it has landed. -1 when
// the frog is still in the air then.
inline int BarAt(int downMs, const FlyJump* before) {
  if (!before) return kBarLow;
  const int landed = before->top + FallMs(before->y);
  const int restFrames = (downMs - landed) / kFrameMs;
  if (restFrames < 2) return -1;
  return std::min(kBarLow, before->y + kBarStep * (restFrames + 1));
}
// Where a press puts the top of its jump.
inline FlyJump PredictFlyJump(int downMs, int holdMs, const FlyJump* before) {
  const int y = std::max(kBarHigh, BarAt(downMs, before) - kBarStep * (holdMs / kFrameMs));
  return {downMs + holdMs + RiseMs(y), y};
}
// The press whose jump tops nearest `want`; false when none comes within
// reach of it.
inline bool SolveFlyPress(const FlyJump& want, const FlyJump* before, int& downMs, int& holdMs) {
  int best = 1 << 30;
  for (int frames = 1; frames <= (kBarLow - kBarHigh) / kBarStep; ++frames) {
    const int down = want.top - RiseMs(want.y) - kFrameMs * frames;
    if (down <= 0 || BarAt(down, before) < 0) continue;
    const int miss = std::abs(PredictFlyJump(down, kFrameMs * frames, before).y - want.y);
    if (miss < best) {
      best = miss;
      downMs = down;
      holdMs = kFrameMs * frames;
    }
  }
  return best <= 8;
}

inline std::vector<FrogPress> FlyPresses(const Round& r, const FrogPlan& old) {
  // The flies to catch: every fly flying right, then those flying left
  // whose time at the edge leaves room around the others.
  struct Target {
    int item;
    FlyJump jump;
  };
  std::vector<Target> chosen;
  auto fits = [&](int top) {
    for (const Target& t : chosen) {
      if (std::abs(t.jump.top - top) < 2400) return false;
    }
    return top < kRoundMs - 1000;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const RoundItem& f : r.items) {
      if (f.flyingRight != (pass == 0)) continue;
      const int top = f.at + (f.flyingRight ? kRightFlyTopAfter : kLeftFlyTopAfter);
      if (fits(top)) chosen.push_back({f.number, {top, f.y}});
    }
  }
  std::sort(chosen.begin(), chosen.end(), [](const Target& a, const Target& b) { return a.jump.top < b.jump.top; });
  // How far from its prediction each press of the last run topped (after
  // the top before it, as it came): taken off the aim this time.
  std::map<int, FlyJump> off;
  if (old.game == "flies") {
    const JumpTop* last = nullptr;
    for (const FrogPress& p : old.presses) {
      const int released = p.downMs + p.holdMs;
      const auto top = std::find_if(r.tops.begin(), r.tops.end(),
                                    [&](const JumpTop& j) { return j.at > released && j.at < released + 1500; });
      if (top == r.tops.end()) continue;
      const FlyJump before = last ? FlyJump{last->at, last->y} : FlyJump{};
      if (BarAt(p.downMs, last ? &before : nullptr) < 0) continue;
      const FlyJump predicted = PredictFlyJump(p.downMs, p.holdMs, last ? &before : nullptr);
      off[p.item] = {top->at - predicted.top, top->y - predicted.y};
      last = &*top;
    }
  }
  std::vector<FrogPress> presses;
  const FlyJump* before = nullptr;
  for (const Target& t : chosen) {
    FlyJump aim = t.jump;
    if (auto o = off.find(t.item); o != off.end()) {
      aim.top -= o->second.top;
      aim.y -= o->second.y;
    }
    int down = 0, hold = 0;
    if (!SolveFlyPress(aim, before, down, hold)) continue;
    if (!presses.empty() && down <= presses.back().downMs + presses.back().holdMs) continue;
    presses.push_back({t.item, down, hold});
    before = &t.jump;
  }
  return presses;
}

// ---- The hare game ----

constexpr int kHareHomeX = kPlayerHareHomeX, kMaxCharge = kChargeMax, kHareFlight = kPlayerHareFlight;
// A carrot ripe for 1.9 s from when it comes spoils 3.5 s after; the next
// beat of the food timer then is 4 s after it came. Eaten between the beat
// at 3.2 s and its end, it leaves the round as it was.
constexpr int kMealAfter = 3325, kMealFrom = 3200, kMealTo = 3525;

inline std::vector<FrogPress> HarePresses(const Round& r, const FrogPlan& old) {
  // How far a unit of charge carries the hare and how far its meal reaches
  // beyond where it lands (the generated art's, until a landing shows), and
  // how long from landing to eating.
  int step = 14, reach = 90, eating = 500;
  for (const HareLanding& l : r.landings) {
    if (l.charge <= 0) continue;
    step = (l.x - kHareHomeX) / l.charge;
    reach = l.reach - l.x;
    for (const RoundItem& it : r.items) {
      if (it.eatenByChildAt > l.at && it.eatenByChildAt < l.at + 1000) eating = it.eatenByChildAt - l.at;
    }
  }
  auto flightMs = [&](int charge) {
    return kFrameMs * (charge + int(std::ceil(step * charge / double(kHareFlight)))) + 125;
  };
  // How much longer than that each press of the last run took to land, by
  // its carrot, and the line through them by charge for the others.
  std::map<int, std::pair<int, int>> took;  // carrot: charge, ms over flightMs
  double n = 0, sc = 0, so = 0, scc = 0, sco = 0;
  if (old.game == "hares") {
    for (const FrogPress& p : old.presses) {
      const int released = p.downMs + p.holdMs;
      for (const HareLanding& l : r.landings) {
        if (l.at <= released || l.at > released + 2000) continue;
        const int charge = p.holdMs / kFrameMs, over = l.at - p.downMs - flightMs(charge);
        took[p.item] = {charge, over};
        n += 1, sc += charge, so += over, scc += charge * charge, sco += charge * over;
        break;
      }
    }
  }
  const double slope = n > 1 && n * scc - sc * sc > 0 ? (n * sco - sc * so) / (n * scc - sc * sc) : 0;
  const double over0 = n > 0 ? (so - slope * sc) / n : 0;
  std::vector<FrogPress> presses;
  for (const RoundItem& c : r.items) {
    if (!c.childsRow || c.at + kMealAfter > kRoundMs - 500) continue;
    const int charge = std::clamp(int(std::lround((c.x + 25 - reach - kHareHomeX) / double(step))), 1, kMaxCharge);
    const int land = c.at + kMealAfter - eating;
    const auto own = took.find(c.number);
    const int over = own != took.end() && own->second.first == charge ? own->second.second
                                                                      : int(std::lround(over0 + slope * charge));
    const int down = land - flightMs(charge) - over;
    if (!presses.empty() && down <= presses.back().downMs + presses.back().holdMs + 500) continue;
    presses.push_back({c.number, down, kFrameMs * charge});
    // A carrot eaten out of its time changes the carrots after it: they
    // wait for a run that shows them.
    if (c.eatenByChildAt >= 0 && (c.eatenByChildAt <= c.at + kMealFrom || c.eatenByChildAt >= c.at + kMealTo)) break;
  }
  return presses;
}

}  // namespace frogplan

// Takes the pond's first round in a whole run's trace into the plan; true
// when the plan changed and another run is worth it (a round won needs none).
inline bool LearnFrogPlan(const std::vector<std::string>& trace, FrogPlan& plan) {
  const frogplan::Round r = frogplan::FirstRound(trace);
  if (r.won || (r.game != "flies" && r.game != "hares")) return false;
  FrogPlan next{r.game, r.game == "flies" ? frogplan::FlyPresses(r, plan) : frogplan::HarePresses(r, plan)};
  if (next == plan) return false;
  plan = next;
  return true;
}

// The plan as C++, to paste into KnownFrogPlan().
inline std::string FrogPlanText(const FrogPlan& plan) {
  std::string s = "FrogPlan{\"" + plan.game + "\", {";
  for (size_t i = 0; i < plan.presses.size(); ++i) {
    const FrogPress& p = plan.presses[i];
    s += std::string(i ? ", " : "") + "{" + std::to_string(p.item) + ", " + std::to_string(p.downMs) + ", " +
         std::to_string(p.holdMs) + "}";
  }
  return s + "}}";
}

// The round's script: the presses of the plan from the round's start, and
// `line` (a shot, say) at `lineMs`.
inline std::string FrogRoundScript(const FrogPlan& plan, int lineMs, const std::string& line) {
  const std::string at = " " + std::to_string(frogplan::kPressX) + " " + std::to_string(frogplan::kPressY) + "\n";
  std::string s = "move" + at;
  int now = 0;
  bool lineDone = false;
  auto waitTo = [&](int ms) {
    if (!lineDone && lineMs <= ms) {
      if (lineMs > now) s += "wait " + std::to_string(lineMs - now) + "\n";
      now = std::max(now, lineMs);
      s += line;
      lineDone = true;
    }
    if (ms > now) s += "wait " + std::to_string(ms - now) + "\n";
    now = std::max(now, ms);
  };
  for (const FrogPress& p : plan.presses) {
    waitTo(p.downMs);
    s += "down" + at;
    waitTo(p.downMs + p.holdMs);
    s += "up" + at;
  }
  waitTo(lineMs);
  return s;
}

}  // namespace playthrough
