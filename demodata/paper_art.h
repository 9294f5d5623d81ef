// The folded paper drawn smooth with the art kit, for the pictures a child
// looks at closely: step tiles, the end page, the lesson list.
#pragma once
#include "demodata/art/art.h"
#include "demodata/paper_fold.h"

class PicturePainter : public PaperPainter {
 public:
  explicit PicturePainter(art::Picture& p) : p_(p) {}
  void Polygon(const std::vector<PaperPoint>& corners, PaperInk fill, PaperInk edge) override;
  void Line(PaperPoint a, PaperPoint b, PaperInk ink, double width, double dash = 0) override;
  void Dot(PaperPoint centre, double radius, PaperInk ink) override;

 private:
  art::Picture& p_;
};
