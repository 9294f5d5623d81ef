/*
 * Collects rows in a cairo image and turns it into a PDF held in memory. The calls must come in
 * the order StartDocument, StartPage, DrawRow, EndPage, EndDocument; a call out of turn fails, or
 * for DrawRow is ignored. A non-null raster_ means that a page is open. EndPage fills pdf_ and
 * frees the raster, and EndDocument passes those bytes to the subclass's Deliver.
 */
#include "platform/print_page.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

// Printers are addressed in device pixels, as a printer context is.
constexpr double kDotsPerInch = 150.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;

// Rounds down: the default page's printable width of 20000 is 200 mm, which gives 1181 pixels.
int HundredthsMmToPixels(int v) { return int(double(v) / 100.0 / kMillimetresPerInch * kDotsPerInch); }
double HundredthsMmToPoints(int v) { return double(v) / 100.0 / kMillimetresPerInch * kPointsPerInch; }

// Cairo hands the file over in pieces, in order; each is appended to the vector behind closure.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// At least one pixel each way, so margins that eat up the page still leave a valid image size.
RasterPrinter::RasterPrinter(const PageGeometry& page)
    : page_(page),
      width_(std::max(1, HundredthsMmToPixels(page.width - page.left - page.right))),
      height_(std::max(1, HundredthsMmToPixels(page.length - page.top - page.bottom))) {}

RasterPrinter::~RasterPrinter() {
  if (raster_) cairo_surface_destroy(raster_);
}

bool RasterPrinter::StartDocument(const std::string& name) {
  if (inDocument_) return false;
  documentName_ = name;
  inDocument_ = true;
  pages_ = 0;
  return true;
}

bool RasterPrinter::StartPage() {
  if (!inDocument_ || raster_) return false;
  raster_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  if (cairo_surface_status(raster_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(raster_);
    raster_ = nullptr;
    return false;
  }
  cairo_surface_flush(raster_);
  unsigned char* data = cairo_image_surface_get_data(raster_);
  // Starts the page white, so gaps between drawn rows print as paper. The flush above is what
  // cairo asks for before its pixels are touched directly.
  std::memset(data, 0xFF, size_t(cairo_image_surface_get_stride(raster_)) * size_t(height_));
  usedWidth_ = 0;
  usedHeight_ = 0;
  return true;
}

void RasterPrinter::DrawRow(int y, const uint8_t* bgr, int width) {
  if (!raster_ || !bgr || y < 0 || y >= height_ || width <= 0) return;
  const int w = std::min(width, width_);
  uint32_t* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(raster_) +
                                              size_t(cairo_image_surface_get_stride(raster_)) * size_t(y));
  for (int x = 0; x < w; ++x) {
    const uint8_t* p = bgr + size_t(x) * 3;
    // Blue, green, red bytes 0x10, 0x20, 0x30 become the word 0x302010, the order of
    // CAIRO_FORMAT_RGB24.
    row[x] = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
  }
  usedWidth_ = std::max(usedWidth_, w);
  usedHeight_ = std::max(usedHeight_, y + 1);
}

bool RasterPrinter::EndPage() {
  if (!raster_) return false;
  // Tells cairo that DrawRow wrote the pixels behind its back, before they are used as a source.
  cairo_surface_mark_dirty(raster_);
  pdf_.clear();
  const bool ok = RenderPdf();
  cairo_surface_destroy(raster_);
  raster_ = nullptr;
  if (ok) ++pages_;
  return ok;
}

bool RasterPrinter::EndDocument() {
  if (!inDocument_) return false;
  // Cleared before the checks, so a new document can start even after this one failed.
  inDocument_ = false;
  if (pages_ != 1) return false;  // one page a document
  return Deliver(documentName_, pdf_);
}

bool RasterPrinter::RenderPdf() {
  // Only the part that was drawn goes into the file: the rest of the page
  // stays paper. That part is a view of the raster's own pixels, alive
  // until the file is finished, so that cairo reads them where they are
  // instead of copying them (a page's worth of memory) first.
  cairo_surface_t* used = nullptr;
  if (usedWidth_ > 0 && usedHeight_ > 0) {
    used = cairo_image_surface_create_for_data(cairo_image_surface_get_data(raster_), CAIRO_FORMAT_RGB24, usedWidth_,
                                               usedHeight_, cairo_image_surface_get_stride(raster_));
  }
  cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Collect, &pdf_, HundredthsMmToPoints(page_.width),
                                                             HundredthsMmToPoints(page_.length));
  cairo_t* cr = cairo_create(pdf);
  if (used) {
    // The shift comes before the scale, so the margins count in points. After it one pixel is 72 /
    // 150 = 0.48 points.
    cairo_translate(cr, HundredthsMmToPoints(page_.left), HundredthsMmToPoints(page_.top));
    cairo_scale(cr, kPointsPerInch / kDotsPerInch, kPointsPerInch / kDotsPerInch);
    cairo_set_source_surface(cr, used, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
  }
  cairo_show_page(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing writes the end of the file through Collect, so pdf_ is complete, and write errors
  // are known, only after this.
  cairo_surface_finish(pdf);
  const bool finished = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf);
  if (used) cairo_surface_destroy(used);
  return drawn && finished && !pdf_.empty();
}

}  // namespace plat
