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
  // With a minimum above 0 the label shrinks its font, down to that minimum, until
  // its lines fit its rectangle (fontSize stays the size it starts from).
  float minFontSize() const { return minFontSize_; }
  void SetMinFontSize(float s) { minFontSize_ = s; }
  // The size the label lays out and draws at in its rectangle now: fontSize, or
  // less when it shrinks to fit.
  float FittedFontSize() const;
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
  std::vector<TextLine> LayoutAtSize(float width, float size) const;
  std::vector<RichTextRun> RunsAtSize(float size) const;
  bool FitsAt(float size, float w, float h) const;
  float RunWidth(const RichTextRun& r) const;
  std::shared_ptr<Sprite> FindSprite(const RichTextRun& r) const;

  std::string text_;
  float fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool richText_ = true;
  bool wordWrap_ = false;
  float minFontSize_ = 0;
  std::vector<NamedSprite> sprites_;
  // The last fit, so a label that does not change is not measured again each frame.
  struct FitCache {
    std::string text;
    float size = -1, min = 0, w = -1, h = -1;
    bool wrap = false;
    float fitted = 0;
  };
  mutable FitCache fit_;
};

}  // namespace engine
