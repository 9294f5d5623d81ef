// The placeholder screens' backdrops: one picture per placeholder, found by
// the placeholder's title. The placeholders and the data generator both
// read this table.
#pragma once
#include <cstddef>
#include <cstring>

constexpr const char kStandInFolder[] = "..\\paperres\\standin\\";

enum class StandInArt { River, Farm, MonkeyGame, Models };

struct StandInBackdrop {
  const char* title;
  const char* file;
  StandInArt art;
  bool interfacePalette;
};

inline constexpr StandInBackdrop kStandInBackdrops[] = {
    {"FOX AND MONKEY SCENE", "fox.bmp", StandInArt::River, false},
    {"GOOSE SCENE", "goose.bmp", StandInArt::Farm, false},
    {"MONKEY GAME", "monkeygame.bmp", StandInArt::MonkeyGame, false},
    {"PAPER MODELS", "models.bmp", StandInArt::Models, true},
};

// The backdrop of the placeholder with this title; null when it has none.
inline const StandInBackdrop* FindStandInBackdrop(const char* title) {
  for (const StandInBackdrop& b : kStandInBackdrops) {
    if (std::strcmp(b.title, title) == 0) return &b;
  }
  return nullptr;
}

// The title sits on a band of the backdrop that keeps white letters readable.
constexpr int kStandInTitleTop = 40;
constexpr int kStandInTitleBottom = 150;
