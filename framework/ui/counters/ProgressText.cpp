/*
 * Rewrites a label whenever the bar's value or maximum changes; both subscriptions lead to Write,
 * which reads the two numbers afresh from the bar.
 */
#include "framework/ui/counters/ProgressText.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/ProgressBarUI.h"

void ProgressText::Start() {
  // Fetched before subscribing, because Write does nothing without a text.
  _text = gameObject().GetComponent<engine::Text>();
  if (!_targetProgressBarUi) return;
  _max = _targetProgressBarUi->Max().Subscribe([this](int) { Write(); });
  _value = _targetProgressBarUi->CurrentViewingValue().Subscribe([this](int) { Write(); });
}

void ProgressText::Write() {
  if (!_text || !_targetProgressBarUi) return;
  _text->SetText(fmt::format("{0}{1} / {2}", _prefix, _targetProgressBarUi->CurrentViewingValue().Value(),
                             _targetProgressBarUi->Max().Value()));
}
