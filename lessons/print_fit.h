// How large a picture prints: fitted to the printable area, the side that
// limits it taking the job's share of the page.
#pragma once

struct PrintFit {
  int outW = 0;
  int outH = 0;
};

// A width x height picture on a page of pageW x pageH device pixels at
// scalePercent. Never less than one pixel each way.
PrintFit FitToPage(int width, int height, int pageW, int pageH, int scalePercent);
