// One printed page as a printer driver keeps it: a raster of the printable
// area in device pixels, drawn row by row, made into a one-page PDF of the
// page's size with cairo when the page ends. The printers deliver that PDF
// each in their own way.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/printing.h"

namespace plat {

// A page and its printable area, in hundredths of a millimetre (the unit
// CUPS gives media in).
struct PageGeometry {
  int width = 21000;  // A4
  int length = 29700;
  int left = 500;
  int right = 500;
  int top = 500;
  int bottom = 500;
};

class RasterPrinter : public PrinterDevice {
 public:
  explicit RasterPrinter(const PageGeometry& page);
  ~RasterPrinter() override;
  RasterPrinter(const RasterPrinter&) = delete;
  RasterPrinter& operator=(const RasterPrinter&) = delete;

  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }
  bool StartDocument(const std::string& name) override;
  bool StartPage() override;
  void DrawRow(int y, const uint8_t* bgr, int width) override;
  bool EndPage() override;
  bool EndDocument() override;

 protected:
  // Hands the finished one-page PDF over; true when it was accepted.
  virtual bool Deliver(const std::string& documentName, const std::vector<unsigned char>& pdf) = 0;

 private:
  bool RenderPdf();

  PageGeometry page_;
  int width_;
  int height_;
  cairo_surface_t* raster_ = nullptr;
  int usedWidth_ = 0;
  int usedHeight_ = 0;
  bool inDocument_ = false;
  int pages_ = 0;
  std::string documentName_;
  std::vector<unsigned char> pdf_;
};

}  // namespace plat
