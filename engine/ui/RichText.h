#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One piece of a label after its markup is read: text in one style, an inline
// sprite, or a line break.
struct RichTextRun {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;        // Text: the characters
  float fontSize = 0;      // resolved size
  Color color;             // resolved colour
  bool bold = false;
  bool italic = false;
  int spriteIndex = -1;    // Sprite: <sprite=N> or <sprite index=N>
  std::string spriteName;  // Sprite: <sprite name="x">

  bool operator==(const RichTextRun&) const = default;
};

// Reads the markup labels use: <size=N>...</size>, <color=#RRGGBB[AA]>...</color>,
// <b>, <i>, <sprite=N>, <sprite name="x">, and '\n' line breaks. Tags nest;
// anything that is not a well-formed known tag stays as literal text, and a closing
// tag with nothing open is dropped. Neighbouring text of one style is one run.
std::vector<RichTextRun> ParseRichText(const std::string& markup, float baseSize, Color baseColor);
// Text without markup: one run a line, with the line breaks between them.
std::vector<RichTextRun> PlainTextRuns(const std::string& text, float size, Color color);

// The text without markup (sprites dropped, line breaks kept).
std::string PlainText(const std::vector<RichTextRun>& runs);

}  // namespace engine
