/*
 * Turns a bonus id and its points into a localized label, and pops the row in with a scale tween
 * that lasts no longer than the component.
 */
#include "core/result/ScoreBonusEntry.h"

#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "framework/ui/counters/NumberFormat.h"

namespace zolt {

namespace {
constexpr const char* kUnnamedKey = "result_bonus";
}

void ScoreBonusEntry::Fetch(const std::string& id, int value) {
  Value = value;
  std::string key = kUnnamedKey;
  // The loop runs to its end, so with duplicate ids the last pair wins.
  for (const IdLocalizePair& pair : _idLocalizePairs)
    if (pair.id == id) key = pair.localizedString;
  // Grouped as the score counter above the rows groups its digits.
  _localizeStringEvent->Set(key, NumberFormat::Format(value, "N0"));
}

void ScoreBonusEntry::Show() {
  transform().SetLocalScale({1.5f, 1.5f, 1});
  // A second Show ends the earlier tween first, so two never pull on the same scale.
  _show.Kill();
  _show = engine::Tween::Scale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::InQuart).SetLink(*this);
}

void ScoreBonusEntry::OnDestroy() { _show.Kill(); }

}  // namespace zolt
