// The application: creates the main window and hands it to the frame.
#pragma once
#include "engine/direct_draw_app.h"

class CMainApp : public CDirectDrawApp {
 public:
  BOOL InitInstance() override;
};
