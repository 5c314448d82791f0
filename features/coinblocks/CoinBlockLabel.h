#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace zolt {

// A short world-space text on the board (a countdown, an amount won), with the
// labels' markup. Sizes in the markup are points of 0.1 world units.
class CoinBlockLabel : public engine::Component, public engine::DrawSource {
 public:
  static constexpr float kUnitsPerPoint = 0.1f;

  explicit CoinBlockLabel(float fontPoints = 6, std::string sortingLayer = "Effect")
      : fontPoints_(fontPoints), layer_(std::move(sortingLayer)) {}
  ~CoinBlockLabel() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  void SetColor(engine::Color c) { color_ = c; }

  void Draw(engine::DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  float fontPoints_;
  std::string layer_;
  engine::Color color_ = engine::Color::White();
  bool registered_ = false;
};

}  // namespace zolt
