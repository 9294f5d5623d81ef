// Where the main window's menu bar and its click places lie in the 640 x 480
// picture: the window's rectangles and the generator's menu art both come
// from here. Data only.
#pragma once
#include "platform/types.h"
#include "shell/resource_paths.h"
#include "shell/screen_modes.h"

// The start-up files: the program's two message texts in the working
// folder, and the file that names the media root, relative to it.
inline constexpr char kStringsFileName[] = "VelStr.txt";
inline constexpr char kMediaRootFile[] = "..\\paperres\\teach\\InsPath.dat";

// `m_pptMenuPos`: the menu sprite's origin.
inline constexpr plat::Point kMenuOrigin = {150, 218};
// `m_prcMenuItem`, by MenuItem.
inline constexpr plat::Rect kMenuItemRects[kMenuItemCount] = {
    {175, 218, 220, 266}, {220, 218, 265, 266}, {265, 218, 302, 266}, {302, 218, 342, 266},
    {342, 218, 378, 266}, {378, 218, 416, 266}, {416, 218, 458, 266}};
// `m_prcSceneButton`: the scene row under the open menu, hawk to goose.
inline constexpr plat::Rect kSceneButtonRects[kSceneButtonCount] = {
    {172, 267, 223, 315}, {228, 267, 279, 315}, {286, 267, 337, 315}, {344, 267, 395, 315}, {401, 267, 452, 315}};
// `m_prcAnswerButton`.
inline constexpr plat::Rect kAnswerButtonRects[4] = {
    {60, 60, 140, 140}, {140, 60, 220, 140}, {60, 60, 140, 140}, {140, 60, 220, 140}};
// `m_prcWalkLeft`, `m_prcWalkRight`: the edges a walker leaves a scene by.
inline constexpr plat::Rect kWalkLeftRect = {0, 0, 50, 480};
inline constexpr plat::Rect kWalkRightRect = {590, 0, 640, 480};
