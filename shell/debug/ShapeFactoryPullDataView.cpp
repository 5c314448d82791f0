/*
 * Subscribes to the theme and to shape pulls when enabled and drops both when disabled. Each pull
 * is formatted, then shown in a colour chosen by the factory's name.
 */
#include "shell/debug/ShapeFactoryPullDataView.h"

#include <fmt/format.h>

#include "core/scene/ThemeFollower.h"
#include "core/shapes/Shape.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "engine/core/Log.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt::debugtools {

std::string ShapeFactoryPullData::Format(const zolt::ShapeFactoryPullData& data) {
  const auto& s = data.shapes;
  // A null among the first three counts as missing; shapes after the third are ignored.
  if (s.size() < 3 || !s[0] || !s[1] || !s[2]) {
    engine::Log::Error("ShapeFactoryPullData :: fewer than three shapes were pulled");
    return {};
  }
  return "factory :: " + data.factoryName + "\n " +
         fmt::format("shapes :: {0}, {1}, {2}\n", s[0]->Id(), s[1]->Id(), s[2]->Id()) +
         fmt::format("round :: {0}", data.round);
}

void ShapeFactoryPullData::OnEnable() {
  // A theme change only stores the ink; text already shown keeps its colour until the next pull.
  _theme = FollowEquippedTheme(*this, equipment, [this](const ThemeSkin& theme) { _onColor = theme._onColor; });
  _pulled = ShapeFactory_ZoltComplete::OnNewShapesPulled().Subscribe(
      [this](const zolt::ShapeFactoryPullData& data) { Show(data); });
}

void ShapeFactoryPullData::OnDisable() {
  _pulled = {};
  _theme = {};
}

void ShapeFactoryPullData::Show(const zolt::ShapeFactoryPullData& data) {
  engine::Text* t = text.get();
  if (!t) return;
  const std::string shown = Format(data);
  // An incomplete deal leaves the previous text standing.
  if (shown.empty()) return;
  t->SetText(shown);
  t->SetColor(data.factoryName == "normal" ? _onColor : kOtherRuleColor);
}

}  // namespace zolt::debugtools
