#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// A label. With richText on, the text's markup (see ParseRichText) is resolved
// here: runs are measured with the installed TextMeasure and drawn one command per
// run, inline sprites from `spriteAsset` as sprite commands one line high. Lines
// break at '\n'; with word wrap on they also break to fit the rectangle's width
// (see LayoutText), else text that does not fit overflows its rectangle.
class Text : public Graphic {
 public:
  struct NamedSprite {
    std::string name;
    std::shared_ptr<Sprite> sprite;
  };

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }
  bool wordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on) { wordWrap_ = on; }
  // Sprites for <sprite=N> (by index) and <sprite name="x"> (by name).
  std::vector<NamedSprite>& spriteAsset() { return sprites_; }

  // The runs the label draws (markup resolved, or the plain text split at '\n').
  std::vector<RichTextRun> Runs() const;

  // The lines at a width (infinity: only '\n' breaks), whatever wordWrap says.
  std::vector<TextLine> LayoutAt(float width) const;
  // What layouts read: the widest line unwrapped, and the height of the lines at
  // the rectangle's current width (wrapped when wordWrap is on).
  Vec2 PreferredSize() override;
  // The height the text needs at a width (wrapped when wordWrap is on).
  float PreferredHeight(float width) const;

  void Populate(DrawList& list, const UiNodeState& state) override;

 private:
  std::vector<TextLine> Lines(float width) const;
  float RunWidth(const RichTextRun& r) const;
  std::shared_ptr<Sprite> FindSprite(const RichTextRun& r) const;

  std::string text_;
  float fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool richText_ = true;
  bool wordWrap_ = false;
  std::vector<NamedSprite> sprites_;
};

}  // namespace engine
