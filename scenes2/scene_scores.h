// The five scenes' scores as the second-series screens show and change
// them: the icons with their bars along the top, and one clamped change.
#pragma once

class CMainWnd;
struct CurrentUser;

// Adds `delta` (negative: takes off) to scene `scene`'s score, kept in
// 0..50 whatever the stored value was.
void AdjustSceneScore(CurrentUser& user, int scene, int delta);
// A mini game's end: the main window leaves the game for its scene, which
// takes up the won or the lost branch on its next frame, and the scene's
// score moves by `step` up (won) or down.
void HandGameResultToScene(CMainWnd& wnd, int scene, bool won, int step);
// The five scene icons and, over each, as many columns of its bar as the
// scene's score.
void DrawSceneScoreBars(CMainWnd& wnd);
