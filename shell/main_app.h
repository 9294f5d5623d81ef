// The application: creates the main window and hands it to the frame.
#pragma once
#include "engine/direct_draw_app.h"

class CScreenWiring;

class CMainApp : public CDirectDrawApp {
 public:
  // `screens`: the screens above the shell, handed to the main window.
  explicit CMainApp(const CScreenWiring& screens) : m_screens(screens) {}
  BOOL InitInstance() override;

 private:
  const CScreenWiring& m_screens;
};
