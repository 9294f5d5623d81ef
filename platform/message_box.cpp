/*
 * Lays out and paints a dialog into an 8-bit surface of its own. The constructor opens the fonts,
 * sets up buttons and colours, then runs Layout, which fixes all places in screen pixels, and
 * Draw, which paints relative to the box's corner. ButtonAt answers from the same screen
 * rectangles, and SetPressed repaints the whole picture when the pressed button changes. Without
 * fonts the panel and buttons still appear, only without text.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <sstream>

namespace plat {

namespace {

// The box's own colours: the grey face and bevels of a 1990s dialog.
enum BoxColor : uint8_t { Face = 1, Light = 2, Shadow = 3, Dark = 4, CaptionBar = 5, CaptionText = 6, Ink = 7 };

constexpr int kBorder = 3;
constexpr int kCaptionHeight = 22;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 12;
constexpr int kMinTextWidth = 240;
constexpr int kMaxTextWidth = 440;
constexpr int kTextPixels = 15;
constexpr int kCaptionPixels = 14;

// Without a font each byte counts as 7 pixels, so "Cancel" measures 42.
int Measure(const Font* font, const std::string& s) { return font ? font->TextWidth(s) : int(s.size()) * 7; }

// The box is the layer's own picture: it fills without asking the display
// device for a blitter.
void FillRect(Surface& s, Rect r, uint8_t index) {
  // Right and bottom are exclusive: {0, 0, w, 1} is the top row alone.
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, s.Width());
  r.bottom = std::min(r.bottom, s.Height());
  for (int y = r.top; y < r.bottom; ++y) std::fill(s.Row(y) + r.left, s.Row(y) + r.right, index);
}

// A raised (or, pressed, a sunken) bevel around r.
void Bevel(Surface& s, const Rect& r, bool sunken) {
  const uint8_t topLeft = sunken ? Dark : Light;
  const uint8_t bottomRight = sunken ? Light : Dark;
  FillRect(s, {r.left, r.top, r.right, r.top + 1}, topLeft);
  FillRect(s, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  // Painted after the top and left edges, so the bottom-left and top-right corners take this
  // colour.
  FillRect(s, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillRect(s, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  // A sunken bevel has no second line; painting it in Face makes it vanish into the panel.
  const uint8_t inner = sunken ? Face : Shadow;
  FillRect(s, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, inner);
  FillRect(s, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, inner);
}

}  // namespace

std::vector<std::string> WrapMessageText(const std::string& text, const Font* font, int maxWidth) {
  // Starts with one paragraph, so an empty text still gives one empty line.
  std::vector<std::string> paragraphs(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the "\n" of a "\r\n" pair, so "a\r\n\r\nb" gives "a", an empty paragraph and
      // "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += c == '\t' ? ' ' : c;
    }
  }
  while (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs) {
    // Reading word by word drops indentation and turns runs of spaces into one.
    std::istringstream words(p);
    std::string word;
    std::string line;
    while (words >> word) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // With no font and a maxWidth of 70, "hello big" (63) fits and "hello big world" (105)
      // breaks before "world". The check for an empty line keeps an overlong first word from
      // pushing a blank line ahead of it.
      if (!line.empty() && Measure(font, longer) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    // Pushed even when empty, which keeps the blank lines between paragraphs.
    lines.push_back(line);
  }
  return lines;
}

DrawnMessageBox::DrawnMessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                                 Point screen)
    : caption_(caption) {
  FontRequest body;
  body.height = -kTextPixels;
  font_ = OpenFont(body);
  FontRequest bold = body;
  bold.height = -kCaptionPixels;
  bold.bold = true;
  captionFont_ = OpenFont(bold);
  // Order matters: buttons are laid out left to right, and EscapeAnswer takes the last one.
  buttons_.push_back({MessageAnswer::Ok, "OK", {}});
  if (buttons == MessageButtons::OkCancel) buttons_.push_back({MessageAnswer::Cancel, "Cancel", {}});
  colors_[Face] = {192, 192, 192};
  colors_[Light] = {255, 255, 255};
  colors_[Shadow] = {128, 128, 128};
  colors_[Dark] = {0, 0, 0};
  colors_[CaptionBar] = {0, 0, 128};
  colors_[CaptionText] = {255, 255, 255};
  colors_[Ink] = {0, 0, 0};
  // The palette copies colors_, so the colours must be complete here, and Draw needs the palette.
  palette_ = std::make_unique<Palette>(colors_);
  Layout(caption, text, screen);
  Draw();
}

void DrawnMessageBox::Layout(const std::string& caption, const std::string& text, Point screen) {
  // The wrap width stays within 240 to 440: a screen 320 wide gives 320 - 38 - 16 = 266, one 640
  // wide gives 440.
  const int maxText = std::min(kMaxTextWidth, std::max(kMinTextWidth, screen.x - 2 * (kBorder + kMargin) - 16));
  lines_ = WrapMessageText(text, font_.get(), maxText);
  int textWidth = kMinTextWidth;
  // A single word wider than the wrap width widens the box, up to the screen limit below.
  for (const std::string& l : lines_) textWidth = std::max(textWidth, Measure(font_.get(), l));
  textWidth = std::max(textWidth, Measure(captionFont_.get(), caption) + 16);
  const int buttonsWidth = int(buttons_.size()) * kButtonWidth + int(buttons_.size() - 1) * kButtonGap;
  const int inner = std::max(textWidth, buttonsWidth);
  const int lineHeight = font_ ? font_->LineHeight() : kTextPixels + 3;
  // The narrowest text, 240, gives a box of 240 + 38 = 278 pixels, at left 181 on a screen 640
  // wide.
  const int width = std::min(screen.x, inner + 2 * (kBorder + kMargin));
  const int height = std::min(screen.y, 2 * kBorder + kCaptionHeight + kMargin + int(lines_.size()) * lineHeight +
                                            kMargin + kButtonHeight + kMargin);
  where_.left = (screen.x - width) / 2;
  where_.top = (screen.y - height) / 2;
  where_.right = where_.left + width;
  where_.bottom = where_.top + height;
  // The row of buttons is centred as a whole: in that 278-pixel box a lone OK starts at 181 + 95 =
  // 276.
  int x = where_.left + (width - buttonsWidth) / 2;
  // Measured up from the bottom edge, so the buttons stay inside when the height is cut to the
  // screen's.
  const int y = where_.bottom - kBorder - kMargin - kButtonHeight;
  for (Button& b : buttons_) {
    b.where = {x, y, x + kButtonWidth, y + kButtonHeight};
    x += kButtonWidth + kButtonGap;
  }
}

// With OK alone, Escape therefore answers Ok.
MessageAnswer DrawnMessageBox::EscapeAnswer() const { return buttons_.back().answer; }

std::optional<MessageAnswer> DrawnMessageBox::ButtonAt(Point p) const {
  for (const Button& b : buttons_) {
    if (b.where.Contains(p.x, p.y)) return b.answer;
  }
  return std::nullopt;
}

bool DrawnMessageBox::SetPressed(std::optional<MessageAnswer> pressed) {
  // Two empty values compare equal too, so moving the pointer outside the buttons causes no
  // repaint.
  if (pressed == pressed_) return false;
  pressed_ = pressed;
  Draw();
  return true;
}

void DrawnMessageBox::Draw() {
  const int w = where_.Width();
  const int h = where_.Height();
  // Each draw replaces the surface, so a reference from Picture() must be fetched again after
  // SetPressed returns true.
  picture_ = std::make_unique<Surface>(w, h);
  picture_->SetPalette(palette_.get());
  Surface& s = *picture_;
  FillRect(s, {0, 0, w, h}, Face);
  Bevel(s, {0, 0, w, h}, false);
  const Rect bar{kBorder, kBorder, w - kBorder, kBorder + kCaptionHeight};
  FillRect(s, bar, CaptionBar);
  const Rect all{0, 0, w, h};
  if (captionFont_) {
    // Centres the line in the 22-pixel bar: a line height of 16 starts 3 pixels below its top.
    const int cy = bar.top + (bar.Height() - captionFont_->LineHeight()) / 2;
    captionFont_->Draw(s, caption_, bar.left + 6, cy, CaptionText, bar);
  }
  if (font_) {
    int y = bar.bottom + kMargin;
    for (const std::string& line : lines_) {
      font_->Draw(s, line, kBorder + kMargin, y, Ink, all);
      y += font_->LineHeight();
    }
  }
  for (const Button& b : buttons_) {
    // From screen to picture coordinates: a button at 276 in a box at 181 is painted at 95.
    const Rect r{b.where.left - where_.left, b.where.top - where_.top, b.where.right - where_.left,
                 b.where.bottom - where_.top};
    // An empty pressed_ equals no answer, so every button is then drawn raised.
    const bool down = pressed_ == b.answer;
    // The default button wears the dark frame of the key Return presses.
    if (b.answer == DefaultAnswer()) FillRect(s, {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, Dark);
    // Covers the middle of the dark rectangle, leaving a one-pixel frame around the default
    // button.
    FillRect(s, r, Face);
    Bevel(s, r, down);
    const Font* f = font_.get();
    if (f) {
      // A pressed label moves one pixel right and down along with the sunken bevel.
      const int tx = r.left + (r.Width() - f->TextWidth(b.label)) / 2 + (down ? 1 : 0);
      const int ty = r.top + (r.Height() - f->LineHeight()) / 2 + (down ? 1 : 0);
      f->Draw(s, b.label, tx, ty, Ink, r);
    }
  }
  s.Touch();
}

}  // namespace plat
