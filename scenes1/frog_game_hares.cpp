// The hare game: food comes up on two rows and ripens; the child's hare
// jumps as far as the button was held, the rival hare on the upper row
// jumps by itself; a hare on ripe food eats it. Called under the game lock.
#include <algorithm>

#include "engine/direct_cursor.h"
#include "platform/clock.h"
#include "scenes1/frog_scene.h"

void CFrogScene::PlayerHareTo(int state) {
  GameActorTo(m_playerHare, state, kPlayerHareClips, kFrogPlayerHareSprite, kHareTakeOffSound);
}

void CFrogScene::RivalHareTo(int state) {
  GameActorTo(m_rivalHare, state, kRivalHareClips, kFrogRivalHareSprite, kHareTakeOffSound);
}

// The first call only puts the hare in its resting state and leaves any mouse event in the queue
// for the next update. After that one event is taken per update, and a press or a release that
// launches the jump returns before any movement.
void CFrogScene::HandleHareInput() {
  const int state = m_playerHare.m_nState;
  if (state == -1) {
    PlayerHareTo(6);
    return;
  }
  MouseEvent event;
  const bool got = PopGameEvent(&event);
  if (got && event.type == LeftDown) {
    if (m_bHelpRequested) {
      StopGameHelp();
      return;
    }
    if (OnMenuClick(event.x, event.y)) return;
    if (state == 0) {
      // The charge grows by one for each update with the button held, and a press counts as one
      // too, up to kChargeMax.
      m_nCharge = std::min(kChargeMax, m_nCharge + 1);
    } else if (state == 6 || state == 7 || state == 10) {
      PlayerHareTo(0);
      m_nCharge = std::min(kChargeMax, m_nCharge + 1);
    }
    return;
  }
  if (got && event.type == LeftUp && state == 0) {
    PlayerHareTo(1);
    // The landing point is fixed at release: with a step of 20, a charge of 10 and home at 40, the
    // hare lands at x 240. The charge stays as it is through flight and meal, and drains only from
    // state 5 on.
    m_ptPlayerHareTarget = {m_nJumpStep * m_nCharge + kPlayerHareHomeX, kPlayerHareY};
    return;
  }
  if (m_menu.m_nState != MenuShut) {
    if (state != 6) PlayerHareTo(6);
    return;
  }
  POINT& at = m_ptPlayerHare;
  switch (state) {
    case 0:
      m_nCharge = std::min(kChargeMax, m_nCharge + 1);
      break;
    case 2: {
      at.x += kPlayerHareFlight;
      // The hare rises until half way to the target and sinks after that; for home 40 and target
      // 240 the turn is at 140. The min stops it from sinking below its row.
      const int mid = (m_ptPlayerHareTarget.x - kPlayerHareHomeX) / 2 + kPlayerHareHomeX;
      at.y = at.x < mid ? at.y - kHareRise : std::min(kPlayerHareY, at.y + kHareRise);
      if (at.x >= m_ptPlayerHareTarget.x) {
        // Only x is snapped to the target; y keeps its flight value until UpdatePlayerHare sets it
        // after the meal.
        at.x = m_ptPlayerHareTarget.x;
        PlayerHareTo(3);
        // How far its meal will reach from where it lands.
        const ActorClip* eating = FindClip(kPlayerHareClips, 4);
        TraceRoundEvent("hare lands x=" + std::to_string(at.x) + " charge=" + std::to_string(m_nCharge) +
                        " reach=" + std::to_string(HareReach(at.x, kFrogPlayerHareSprite, eating ? eating->last : 0)));
      }
      break;
    }
    case 5:
      at.x -= kPlayerHareHomeStep;
      if (at.x <= kPlayerHareHomeX) {
        at.x = kPlayerHareHomeX;
        PlayerHareTo(6);
      }
      m_nCharge = std::max(0, m_nCharge - 1);
      break;
    case 6:
    case 7:
      m_nCharge = std::max(0, m_nCharge - 1);
      break;
    default:
      break;
  }
}

// Gives the drawn right edge of a frame: x 240, dx 10 and width 90 reach 340. Both hares' meals
// are judged by this edge.
int CFrogScene::HareReach(int x, int sprite, int frame) const {
  const SpriteFrame& f = FrameOf(sprite, frame);
  return x + f.dx + f.width;
}

// True means the hare may go home, after a meal or with nothing left to wait for; false means stay
// and be asked again. Unripe food in reach holds the hare, and so does food out of reach that
// hasn't come to kFoodGivesUpFrame. Older food out of reach is passed over for the next item. At
// most one item is eaten per call, counted in the caller's total.
bool CFrogScene::MealCheck(CActorAnim& hare, int x, int sprite, int row, int& meals) {
  // The frame counter can stand past the clip's end when this is called, so it is held to the last
  // frame before measuring.
  const int right = HareReach(x, sprite, hare.m_nFrame > hare.m_nLoopLast ? hare.m_nLoopLast : hare.m_nFrame);
  for (size_t i = 0; i < m_food.size(); ++i) {
    const CFoodItem& food = m_food[i];
    if (food.row != row) continue;
    // Both ends count: with 20 before and 30 after, food at 300 is reached by a right edge from
    // 280 to 330.
    const bool inReach = right >= food.x - kFoodReachBefore && right <= food.x + kFoodReachAfter;
    if (inReach) {
      if (food.anim.m_nFrame < kFoodRipeFrame) return false;  // waits for it to ripen
      TraceRoundEvent("food " + std::to_string(food.number) + " eaten by=" + (row == 1 ? "child" : "rival"));
      m_food.erase(m_food.begin() + long(i));
      ++meals;
      Play(kFoodEatenSound);
      break;
    }
    if (food.anim.m_nFrame < kFoodGivesUpFrame) return false;  // beside it: waits a little
  }
  return true;
}

void CFrogScene::UpdatePlayerHare(uint32_t now) {
  HandleHareInput();
  if (DrawAndStep(m_playerHare, kFrogPlayerHareSprite, m_ptPlayerHare, now)) {
    switch (m_playerHare.m_nState) {
      case 0:
      case 2:
        // Charging and flight outlast their clips; the last frame holds until HandleHareInput sees
        // the release or the landing.
        m_playerHare.m_nFrame = m_playerHare.m_nLoopLast;
        break;
      case 1:
        PlayerHareTo(2);
        break;
      case 3:
        PlayerHareTo(4);
        break;
      case 4:
        if (MealCheck(m_playerHare, m_ptPlayerHare.x, kFrogPlayerHareSprite, 1, m_nPlayerHareMeals)) {
          PlayerHareTo(5);
          // Flight never takes y below the row, so this max puts a hare that landed above it
          // exactly on kPlayerHareY for the run home.
          m_ptPlayerHare.y = std::max(m_ptPlayerHare.y, kPlayerHareY);
        } else {
          // Holding the last frame makes the clip end again, which repeats MealCheck while the
          // food ripens.
          m_playerHare.m_nFrame = m_playerHare.m_nLoopLast;
        }
        break;
      case 5:
        m_bEndCheck = 1;
        m_playerHare.m_nFrame = m_playerHare.m_nLoopFirst;
        break;
      case 6:
        m_bEndCheck = 1;
        // Rolled once per loop of the clip: one remainder in nine switches to the other idle clip,
        // and one in eleven switches back.
        if (Roll() % 9 == 0) {
          PlayerHareTo(7);
        } else {
          m_playerHare.m_nFrame = m_playerHare.m_nLoopFirst;
        }
        break;
      case 7:
        m_bEndCheck = 1;
        if (Roll() % 11 == 0) {
          PlayerHareTo(6);
        } else {
          m_playerHare.m_nFrame = m_playerHare.m_nLoopFirst;
        }
        break;
      default:
        m_playerHare.m_nFrame = m_playerHare.m_nLoopFirst;
        break;
    }
  }
  if (CSprite* s = Sprite(kFrogPlayerHareSprite)) s->m_nFrame = m_playerHare.m_nFrame;
}

// Rolls afresh for each item on each update. True tells MoveRivalHare to look no further along the
// row, even if no jump began; false lets it go on to the next item.
bool CFrogScene::RivalJumpDecision(const CFoodItem& food) {
  const uint32_t hareDelay = uint32_t(StepDelay(Sprite(kFrogRivalHareSprite)));
  const uint32_t foodDelay = uint32_t(StepDelay(Sprite(kFrogFoodSprite)));
  // Estimates how many frames the food will ripen before the hare arrives. For food 450 px from
  // home that is 450 / 45 + 6 = 16 steps, or 1600 ms at a delay of 100. With food stepping every
  // 200 ms, last 100 ms ago, arrival is 1700 / 200 = 8 frames.
  const uint32_t travel = uint32_t((food.x - kRivalHareHomeX) / 45 + 6) * hareDelay;
  const int arrival = int((plat::TimeGetTime() + travel - uint32_t(food.anim.m_nStepTime)) / foodDelay);
  const int r = Roll() % 13;
  const POINT straight{food.x - 90, food.y - 90};
  // Rolls 0 and 1 miss on purpose. Food at 300 gives targets of 330 or 350, where a straight jump
  // would go to 210; food at 400 gives 260 or 210 instead of 310.
  if (r < 2) {
    // Now and then a jump that falls short or goes too far.
    m_ptRivalHareTarget =
        food.x < 350 ? POINT{food.x + 30 + 20 * r, food.y - 90} : POINT{food.x - 140 - 50 * r, food.y - 90};
    RivalHareTo(0);
    return false;
  }
  if (r > 9) {
    // Rolls 10 to 12 jump only at food that will still be there. With the loop of 0 to 28, frame
    // 10 plus 8 on the way is 18, under 23, and 10 is above 6, so the hare goes.
    if (food.anim.m_nFrame + arrival < food.anim.m_nLoopLast - 5 && food.anim.m_nFrame > food.anim.m_nLoopFirst + 6) {
      m_ptRivalHareTarget = straight;
      RivalHareTo(0);
    }
    return true;
  }
  if (r == 7 || r == 8) {
    // Rolls 7 and 8 skip the estimate and jump only at food already past frame 24 of its loop.
    if (food.anim.m_nFrame > food.anim.m_nLoopFirst + 24) {
      m_ptRivalHareTarget = straight;
      RivalHareTo(0);
    }
    return true;
  }
  // Rolls 2 to 6 and 9 leave this item alone until the next update rolls again.
  return false;
}

void CFrogScene::MoveRivalHare() {
  const int state = m_rivalHare.m_nState;
  POINT& at = m_ptRivalHare;
  switch (state) {
    case -1:
      RivalHareTo(6);
      break;
    case 2: {
      at.x += kRivalHareFlight;
      const int mid = (m_ptRivalHareTarget.x - kRivalHareHomeX) / 2 + kRivalHareHomeX;
      at.y = at.x < mid ? at.y - kHareRise : std::min(kRivalHareY, at.y + kHareRise);
      if (at.x >= m_ptRivalHareTarget.x) {
        // Unlike the child's hare, the rival takes both x and y from its target, so it ends its
        // flight at the exact spot chosen.
        at = m_ptRivalHareTarget;
        RivalHareTo(3);
      }
      break;
    }
    case 5:
      at.x -= kRivalHareHomeStep;
      if (at.x <= kRivalHareHomeX) {
        at.x = kRivalHareHomeX;
        RivalHareTo(6);
      }
      break;
    case 6:
      // An open menu or running help keeps the rival from starting a jump, but one already begun
      // is finished.
      if (m_menu.m_nState != MenuShut || m_bHelpRequested) break;
      for (const CFoodItem& food : m_food) {
        if (food.row != 0) continue;
        if (RivalJumpDecision(food)) break;
      }
      break;
    default:
      break;
  }
}

void CFrogScene::UpdateRivalHare(uint32_t now) {
  MoveRivalHare();
  if (DrawAndStep(m_rivalHare, kFrogRivalHareSprite, m_ptRivalHare, now)) {
    switch (m_rivalHare.m_nState) {
      case 0:
        RivalHareTo(1);
        break;
      case 1:
        RivalHareTo(2);
        break;
      case 2:
        m_rivalHare.m_nFrame = m_rivalHare.m_nLoopLast;
        break;
      case 3:
        RivalHareTo(4);
        break;
      case 4: {
        bool done = MealCheck(m_rivalHare, m_ptRivalHare.x, kFrogRivalHareSprite, 0, m_nRivalHareMeals);
        // The rival waits for its row's food to ripen, near it or not.
        if (done) {
          // MealCheck stops at the item it eats, so younger food later in the list hasn't been
          // looked at yet. This scan covers the whole row, and one stay can bring several meals.
          done = std::none_of(m_food.begin(), m_food.end(), [](const CFoodItem& food) {
            return food.row == 0 && food.anim.m_nFrame < kFoodGivesUpFrame;
          });
        }
        if (done) {
          RivalHareTo(5);
          m_ptRivalHare.y = std::max(m_ptRivalHare.y, kRivalHareY);
        } else {
          m_rivalHare.m_nFrame = m_rivalHare.m_nLoopLast;
        }
        break;
      }
      default:
        m_rivalHare.m_nFrame = m_rivalHare.m_nLoopFirst;
        break;
    }
  }
  if (CSprite* s = Sprite(kFrogRivalHareSprite)) s->m_nFrame = m_rivalHare.m_nFrame;
}

// Ripening is one frame per delay, and the frame number is the age that both hares' checks go by.
// After an erase the next item sits in slot i, so the index stays put.
void CFrogScene::UpdateFood(uint32_t now) {
  CSprite* s = Sprite(kFrogFoodSprite);
  const uint32_t delay = uint32_t(StepDelay(s));
  for (size_t i = 0; i < m_food.size();) {
    CFoodItem& food = m_food[i];
    const SpriteFrame& f = FrameOf(kFrogFoodSprite, food.anim.m_nFrame);
    if (s) s->m_nFrame = food.anim.m_nFrame;
    if (s && m_pBackBuffer) s->DrawFrame(m_pBackBuffer, food.anim.m_nFrame, food.x + f.dx, food.y + f.dy, false);
    if (now - uint32_t(food.anim.m_nStepTime) > delay) {
      food.anim.m_nStepTime = int(now);
      if (++food.anim.m_nFrame > kFoodLastFrame) {
        m_food.erase(m_food.begin() + long(i));  // over-ripe: gone
        continue;
      }
    }
    ++i;
  }
}

void CFrogScene::DrawChargeGauge() {
  const int sprite = m_nCharge < kGaugeHalf ? kFrogGaugeLowSprite : kFrogGaugeHighSprite;
  CSprite* s = Sprite(sprite);
  if (!s || s->IsEmpty() || !m_pBackBuffer) return;
  // The gauge is split over two sprites. If kGaugeHalf were 10, a charge of 9 would show frame 9
  // of the low one and 13 would show frame 3 of the high one.
  const int frame = m_nCharge % kGaugeHalf;
  const SpriteFrame& f = FrameOf(sprite, frame);
  s->DrawFrame(m_pBackBuffer, frame, kGaugeX + f.dx, kGaugeY + f.dy, false);
}

// The sound loops only while the charge can still grow, and stops at the maximum, on release or at
// zero. The last check asks Playing again, since the lines above may have changed the answer.
void CFrogScene::HareChargingSound() {
  const int state = m_playerHare.m_nState;
  const bool playing = Playing(kChargingSound);
  if (state == 0) {
    if (!playing && m_nCharge < kChargeMax) Play(kChargingSound, TRUE);
    if (playing && m_nCharge == kChargeMax) Remove(kChargingSound);
  } else if (state >= 1 && state <= 4 && playing) {
    Remove(kChargingSound);
  }
  if (m_nCharge == 0 && Playing(kChargingSound)) Remove(kChargingSound);
}
