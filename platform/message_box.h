// A message box drawn in the program's own window, as a full-screen program
// of its time drew its boxes over its own picture: a grey panel with a
// caption bar, the text and its buttons, on any desktop the same. The box is
// an 8-bit picture with its own few colours; the presenter lays it over the
// screen.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/palette.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/types.h"

namespace plat {

class DrawnMessageBox {
 public:
  // The box for `text` under `caption`, centred on a screen of `screen` pixels.
  DrawnMessageBox(const std::string& caption, const std::string& text, MessageButtons buttons, Point screen);

  // Where the box lies on the screen.
  const Rect& Where() const { return where_; }
  // The box's picture (Where().Width() x Where().Height() indices) and its colours.
  const Surface& Picture() const { return *picture_; }
  const PaletteEntries& Colors() const { return colors_; }

  // The text as laid out, one entry a line.
  const std::vector<std::string>& Lines() const { return lines_; }
  // The buttons' answers and their places on the screen, in order.
  size_t ButtonCount() const { return buttons_.size(); }
  MessageAnswer ButtonAnswer(size_t i) const { return buttons_[i].answer; }
  const Rect& ButtonRect(size_t i) const { return buttons_[i].where; }

  // The answer of the button under a screen point, if any.
  std::optional<MessageAnswer> ButtonAt(Point screenPoint) const;
  // The answers of the Return and Escape keys.
  MessageAnswer DefaultAnswer() const { return MessageAnswer::Ok; }
  MessageAnswer EscapeAnswer() const;

  // Draws the button under the pointer pressed in; false when nothing changed.
  bool SetPressed(std::optional<MessageAnswer> pressed);
  bool TextDrawn() const { return font_ != nullptr; }

 private:
  struct Button {
    MessageAnswer answer;
    std::string label;
    Rect where;  // screen pixels
  };
  void Layout(const std::string& caption, const std::string& text, Point screen);
  void Draw();

  std::shared_ptr<const Font> font_;
  std::shared_ptr<const Font> captionFont_;
  std::string caption_;
  std::vector<std::string> lines_;
  std::vector<Button> buttons_;
  std::optional<MessageAnswer> pressed_;
  Rect where_;
  std::unique_ptr<Surface> picture_;
  PaletteEntries colors_{};
  std::unique_ptr<Palette> palette_;
};

// The text with the line breaks a Windows box makes ("\r", "\n", "\r\n")
// as single line breaks, split into lines no wider than `maxWidth` pixels of
// `font` (a word longer than a line stands on its own line).
std::vector<std::string> WrapMessageText(const std::string& text, const Font* font, int maxWidth);

}  // namespace plat
