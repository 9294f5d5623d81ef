// Buttons and panels: a face with a rim, a lit look and a pressed look.
#include <algorithm>
#include <cmath>

#include "demodata/art/art.h"
#include "demodata/art/paths.h"

namespace art {

void DrawButton(Picture& p, Box b, const std::string& label, Press state, const ButtonLook& look, const Figure* icon) {
  cairo_t* cr = p.cairo();
  const double rim = std::max(2.0, std::min(b.w, b.h) / 16);
  // The state changes the face colour first, and the blend below is then made from the changed
  // colour, so a lit or pressed button keeps its shading.
  Colour face = look.face;
  if (state == Press::Lit) face = Lighter(face, 0.35);
  if (state == Press::Pressed) face = Darker(face, 0.18);
  // The rim, then the face as a blend, lighter at the top when raised and
  // darker at the top when pressed in.
  RoundBox(p, b, look.radius, look.edge);
  const Box inner = b.Inset(rim);
  cairo_save(cr);
  RoundBoxPath(cr, inner, std::max(1.0, look.radius - rim));
  const Colour top = state == Press::Pressed ? Darker(face, 0.15) : Lighter(face, 0.3);
  const Colour bottom = state == Press::Pressed ? Lighter(face, 0.1) : Darker(face, 0.1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, inner.y, 0, inner.Bottom());
  cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  if (state == Press::Lit) {
    cairo_save(cr);
    RoundBoxPath(cr, inner.Inset(1), std::max(1.0, look.radius - rim - 1));
    SetSource(cr, Rgb(255, 255, 230));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Only the icon and label move down by 2 when pressed. The rim and face stay where they are.
  const double sink = state == Press::Pressed ? 2 : 0;
  Box content = inner.Inset(std::max(2.0, rim));
  content.y += sink;
  // This size is just a start, as DrawText makes it smaller when the label is too wide.
  TextStyle text = TitleStyle(std::min(content.h * 0.7, 28.0), look.ink);
  if (icon && !label.empty()) {
    // Content of 148 by 36 is wider than 57.6, so the icon gets a 36 pixel square and the label
    // the other 112. Content of 60 by 60 is not wider than 96, so the label gets a strip of 19.2
    // at the bottom.
    if (content.w >= content.h * 1.6) {  // icon on the left, label beside it
      DrawFigure(p, *icon, {content.x, content.y, content.h, content.h});
      DrawText(p, {content.x + content.h, content.y, content.w - content.h, content.h}, label, text);
    } else {  // icon above, label under it
      const double textH = std::max(10.0, content.h * 0.32);
      DrawFigure(p, *icon, {content.x, content.y, content.w, content.h - textH});
      text.size = textH * 0.9;
      DrawText(p, {content.x, content.Bottom() - textH, content.w, textH}, label, text);
    }
  } else if (icon) {
    DrawFigure(p, *icon, content);
  } else if (!label.empty()) {
    DrawText(p, content, label, text);
  }
}

void DrawPanel(Picture& p, Box b, PanelKind kind) {
  // A quarter of the shorter side caps the corners on small panels: a panel 40 high gets 10
  // instead of 14.
  const double radius = std::min(14.0, std::min(b.w, b.h) / 4);
  cairo_t* cr = p.cairo();
  switch (kind) {
    case PanelKind::Wood: {
      RoundBox(p, b, radius, kWood, kWoodDark, 3);
      // Grain: a few darker lines along the board.
      cairo_save(cr);
      RoundBoxPath(cr, b.Inset(3), radius);
      // The grain lines run from edge to edge of the box, so without this clip they would cross
      // the rounded corners and the rim.
      cairo_clip(cr);
      SetSource(cr, Darker(kWood, 0.15));
      cairo_set_line_width(cr, 1.5);
      // The seed comes from the box, so a board keeps its grain when it is drawn again in the same
      // place.
      Random rnd(uint32_t(b.x + b.y * 3 + b.w * 5));
      // Each step is at least 7, so the loop always comes to its end.
      for (double y = b.y + 8; y < b.Bottom() - 4; y += rnd.Range(7, 13)) {
        cairo_move_to(cr, b.x, y);
        cairo_curve_to(cr, b.x + b.w / 3, y + rnd.Range(-3, 3), b.x + 2 * b.w / 3, y + rnd.Range(-3, 3), b.Right(), y);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      break;
    }
    case PanelKind::Paper:
      // The shadow has to come first, so that the sheet covers all but its lower right edge.
      RoundBox(p, {b.x + 3, b.y + 4, b.w, b.h}, radius, Rgb(0, 0, 0, 60));  // a soft shadow
      RoundBox(p, b, radius, kPaper, Rgb(190, 160, 110), 2);
      break;
    case PanelKind::Glass:
      // Both colours let the ground through, so what was painted before the panel stays visible
      // under it.
      RoundBox(p, b, radius, Rgb(255, 255, 255, 150), Rgb(255, 255, 255, 220), 2);
      break;
  }
}

}  // namespace art
