#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Text drawn in world space by the scene camera, at its object's position, rotation
// and scale, sorted with the sprites (sorting layer and order as SpriteRenderer).
// The markup of ParseRichText is read when richText is on (<size>, <color>, <b>,
// <i>, line breaks; inline sprites take no space and are not drawn). A tagged
// colour replaces the text's colour but keeps the text's alpha on top of its own,
// so fading the text fades every run. Lines break only at '\n'.
//
// Pooled copies: disabling the text stops its tweens and those of its transform, so
// an animation cut short when it goes back to a pool does not go on while it waits.
class WorldText : public Component, public DrawSource {
 public:
  WorldText() = default;
  explicit WorldText(std::string text) : text_(std::move(text)) {}
  ~WorldText() override;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  // The em size in world units, before the object's scale.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Where the block of lines sits around the object's position (MiddleCenter: centred
  // on it; UpperLeft: the position is the block's top-left corner); lines are aligned
  // inside the block the same way horizontally.
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool on) { richText_ = on; }

  const std::string& sortingLayerName() const { return layerName_; }
  void SetSortingLayerName(const std::string& name);
  int sortingLayerValue() const { return layer_; }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  // The lines as laid out, in world units before the object's scale.
  std::vector<TextLine> Lines() const;
  // Width of the widest line and the height of all lines, before the object's scale.
  Vec2 PreferredSize() const;

  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<RichTextRun> Runs() const;

  std::string text_;
  float fontSize_ = 1;
  Color color_ = Color::White();
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool richText_ = true;
  std::string layerName_ = "Default";
  int layer_ = 0;
  int order_ = 0;
  bool registered_ = false;
};

}  // namespace engine
