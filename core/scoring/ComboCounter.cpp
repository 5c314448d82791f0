/*
 * Tallies score events into two arrays of counts and turns them into save data and back. Events
 * arrive only between OnEnable and OnDisable. Both ways of saving go through ToDict, so they give
 * the same layout, which Load reads.
 */
#include "core/scoring/ComboCounter.h"

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"

namespace zolt {

using Korvi::Save::SaveArray;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveRecord;
using Korvi::Save::Nrbf::PrimitiveType;
using Korvi::Save::Nrbf::TypeRef;

namespace {

template <size_t N>
SaveArray ToArray(const std::array<int32_t, N>& values) {
  SaveArray a(TypeRef::Of(PrimitiveType::Int32));
  for (int32_t v : values) a.Add(v);
  return a;
}

template <size_t N>
void FromArray(const SaveArray* a, std::array<int32_t, N>& out) {
  // Zeroing first makes a missing array, a missing item or one of another type read as 0. Four
  // saved items for six slots leave the last two at 0, and items past the end are ignored.
  out.fill(0);
  if (!a) return;
  for (size_t i = 0; i < N && i < a->items.size(); ++i)
    if (const auto* v = a->items[i].template As<int32_t>()) out[i] = *v;
}

}  // namespace

void ComboCounter::Awake() {
  _gameEnvironment = GameEnvironment::Get(*this);
  if (_gameEnvironment) _gameEnvironment->Register(*this);
}

void ComboCounter::OnEnable() {
  if (_subscribed) return;
  EventBroadcaster::Subscribe(this, &ComboCounter::OnGetScore);
  _subscribed = true;
}

void ComboCounter::OnDisable() {
  // OnDestroy calls this too, so the flag keeps the handler from being unsubscribed twice.
  if (!_subscribed) return;
  EventBroadcaster::Unsubscribe(this, &ComboCounter::OnGetScore);
  _subscribed = false;
}

void ComboCounter::OnGetScore(const GetScoreEvent& e) {
  // Combo value 3 with 2 lines raises combo[1] and multi[1]; combo value 1 or 0 lines raise
  // nothing.
  Data.IncreaseCombo(e.Detail.comboCounter);
  Data.IncreaseMulti(e.Detail.multi);
}

std::string ComboCounter::Key() const {
  return "combo_counter_" + (_gameEnvironment ? _gameEnvironment->GameSerial : std::string());
}

SaveDict ComboCounter::ToDict(const CountingData& data) {
  SaveRecord record(CountingData::kClassName);
  record.Add("multi", ToArray(data.multi)).Add("combo", ToArray(data.combo));
  SaveDict d;
  d.Append("counter", std::move(record));
  return d;
}

SaveDict ComboCounter::GetSaveData() { return ToDict(Data); }

std::shared_ptr<const Korvi::Save::ISaveCapture> ComboCounter::CaptureSaveData() {
  // The lambda owns its copy of the counts, so placements made after the capture do not change
  // what is saved.
  return Korvi::Save::MakeSaveCapture([data = Data] { return ToDict(data); });
}

void ComboCounter::Load(const SaveDict* saveData) {
  const auto* record = saveData ? saveData->Get<SaveRecord>("counter") : nullptr;
  if (!record) return;
  // A missing record leaves Data as it is, but a record lacking one array loads zeros for it.
  CountingData loaded;
  FromArray(record->Get<SaveArray>("multi"), loaded.multi);
  FromArray(record->Get<SaveArray>("combo"), loaded.combo);
  Data = loaded;
}

}  // namespace zolt
