/*
 * Draws a quest and plays its changes as tween sequences. A fetch is a chain of callbacks: swap
 * the quest if another day's is due, walk the marker, then either finish or open the reward box
 * and bring in the manager's current quest after it closes. CompleteFetch ends the task that
 * FetchDailyQuest awaits, so each branch of that chain has to lead there while the widget lives.
 * _questShowing is the quest drawn, which may lag behind the manager's current one until the box
 * has closed.
 */
#include "home/dailyquest/DailyQuestUI.h"

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/widgets/RectTransformExtensions.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "home/dailyquest/QuestMarker.h"

namespace zolt {

namespace {
using RectTransformExtensions::DoAnchoredX;
using RectTransformExtensions::DoAnchoredY;
}  // namespace

DailyQuestUI::DailyQuestUI(Parts parts) : _parts(std::move(parts)) {
  for (QuestMarker* m : _parts.questMarkers) _questMarkers.emplace_back(m);
}

void DailyQuestUI::Start() {
  DailyQuestManager* manager = _parts.dailyQuestManager;
  if (!manager) return;
  // Without a quest the widget is hidden by zero scale while its object stays active; ReplaceQuest
  // later grows it from there.
  if (auto current = manager->CurrentDailyQuest())
    ReplaceQuest(current, nullptr);
  else
    transform().SetLocalScale({0, 0, 0});
  _dayPassed = manager->OnNewDailyQuestDayPassed.Subscribe([this] {
    // A running fetch blocks the swap, since both would animate the scale of the same transform
    // and change _questShowing under each other.
    UIFrame* frame = _parts.uiFrame;
    // Away from home the interrupter takes the change, with the next opening.
    if (_fetching || !frame || !frame->gameObject().activeInHierarchy() || !frame->IsCurrentScreen(kHomeScreen))
      return;
    ReplaceQuest(_parts.dailyQuestManager->CurrentDailyQuest(), nullptr);
  });
}

float DailyQuestUI::BarWidth() const { return _parts.progressBar ? _parts.progressBar->sizeDelta().x : 0; }

void DailyQuestUI::SetupDailyQuest(std::shared_ptr<DailyQuest> quest, bool atFirst) {
  if (!quest) return;
  if (engine::LocalizedText* name = _parts.questNameLocalize) {
    for (const LocalizedQuestName& n : _parts.localizedQuestNames)
      if (n.type == quest->QuestType) {
        name->Set(n.localizedString);
        break;
      }
  }
  _questShowing = quest;
  const float w = BarWidth();
  const int objective = quest->Objective;
  engine::RectTransform* progress = _parts.progressMarker;
  for (int i = 0; i < static_cast<int>(_questMarkers.size()); ++i) {
    QuestMarker* marker = _questMarkers[i].get();
    if (!marker) continue;
    // Markers beyond the objective are hidden. An objective of 0 hides them all here, so the
    // division below is never reached with zero.
    if (i >= objective) {
      marker->gameObject().SetActive(false);
      continue;
    }
    marker->gameObject().SetActive(true);
    // Markers stand at the start of each game's stretch: with a bar 300 wide and an objective of 3
    // they sit at 0, 100 and 200, and the end at 300 has none.
    const float x = w * static_cast<float>(i) / static_cast<float>(objective);
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, 0});
    // The walker stands on the first marker not yet counted: with Current at 2, markers 0 and 1
    // show stars and the walker waits at marker 2.
    if (i == quest->Current && progress)
      progress->SetAnchoredPosition({atFirst ? 0 : x, progress->anchoredPosition().y});
    marker->Initialize(i < quest->Current);
  }
  // A finished quest has no marker at its count: the walker stands at the end.
  if (quest->Completed() && progress) progress->SetAnchoredPosition({w, progress->anchoredPosition().y});
}

void DailyQuestUI::ReplaceQuest(std::shared_ptr<DailyQuest> nextQuest, std::function<void()> callback) {
  // This compares the objects, not their contents, and also covers null replacing null. The
  // callback then runs before this method returns.
  if (nextQuest == _questShowing) {
    if (callback) callback();
    return;
  }
  engine::Transform& t = transform();
  engine::SequenceHandle seq = engine::Tween::Sequence();
  if (_questShowing && nextQuest) {
    seq.Append(engine::Tween::Scale(t, 0.0f, 0.5f).SetEase(engine::Ease::InBack));
    // The new layout is applied between the two tweens, while the scale is zero, so the jump of
    // markers and name is not seen.
    seq.AppendCallback([this, nextQuest] { SetupDailyQuest(nextQuest, false); });
    seq.Append(engine::Tween::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
  } else if (_questShowing) {
    // Cleared at once rather than after the shrink, so QuestShowing is already null while the old
    // quest is still shrinking.
    _questShowing.reset();
    seq.Append(engine::Tween::Scale(t, 0.0f, 0.5f).SetEase(engine::Ease::InBack));
  } else {
    SetupDailyQuest(nextQuest, false);
    seq.Append(engine::Tween::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
  }
  // OnKill also follows a sequence cut short, so a waiting fetch still ends; a
  // widget destroyed meanwhile cancels its fetch instead.
  if (callback)
    seq.OnKill([self = engine::ComponentRef<DailyQuestUI>(this), callback = std::move(callback)] {
      if (self) callback();
    });
  seq.SetLink(gameObject());
}

// Decides only whether to swap before the progress step. If the manager has already moved from a
// finished Normal quest to the same day's Bonus quest, the answer is false, so the finished one
// still gets its last star and its box. A mandatory quest on show is kept whatever the day, and a
// null quest never replaces anything.
bool DailyQuestUI::ShouldReplaceQuest(const std::shared_ptr<DailyQuest>& quest) const {
  if (!quest) return false;
  if (!_questShowing) return true;
  if (_questShowing->IsMandatory()) return false;
  return _questShowing->Day.Date() != quest->Day.Date();
}

engine::Task<> DailyQuestUI::FetchDailyQuest(std::shared_ptr<DailyQuest> quest) {
  _fetching = true;
  // The new source and its task must exist before the chain starts: with no quest showing,
  // CompleteFetch runs before the await below is reached.
  _taskCompletionSource = {};
  // Awaited weakly: a widget destroyed mid-fetch cancels the wait.
  engine::Task<> done = _taskCompletionSource.AsTask();
  // The destructor clears _fetching on each way out of the coroutine, including a cancelled wait,
  // and goes through the weak reference because the widget may be gone by then.
  struct Idle {
    engine::ComponentRef<DailyQuestUI> self;
    ~Idle() {
      if (DailyQuestUI* ui = self.get()) ui->_fetching = false;
    }
  } idle{this};
  // A null quest takes the second branch, so the last quest of a day can still play its completion
  // when nothing follows it.
  if (ShouldReplaceQuest(quest))
    ReplaceQuest(quest, [this] { ProgressMarkerAndHandleReward(); });
  else
    ProgressMarkerAndHandleReward();
  co_await done;
}

void DailyQuestUI::CompleteFetch() { _taskCompletionSource.TrySetResult(); }

void DailyQuestUI::ProgressMarkerAndHandleReward() {
  if (!_questShowing || IsDestroyed()) {
    CompleteFetch();
    return;
  }
  ProgressMarker().OnKill([this, self = engine::ComponentRef<DailyQuestUI>(this)] {
    if (!self) return;
    // Looked at only after the walk, because the quest shown may have changed or been cleared
    // while the tween ran.
    if (!_questShowing || !_questShowing->Completed())
      CompleteFetch();
    else
      HandleQuestComplete();
  });
}

engine::SequenceHandle DailyQuestUI::ProgressMarker() {
  engine::SequenceHandle seq = engine::Tween::Sequence();
  engine::Transform& t = transform();
  seq.Append(engine::Tween::Scale(t, 1.3f, 0.3f).SetEase(engine::Ease::OutQuad));
  TurnOnPrev(seq);
  if (engine::RectTransform* progress = _parts.progressMarker) {
    // The same scale as the marker layout: 2 of 3 games on a bar 300 wide gives 200, and 3 of 3
    // gives 300, the end of the bar.
    const float x = _questShowing->Objective > 0 ? BarWidth() * static_cast<float>(_questShowing->Current) /
                                                       static_cast<float>(_questShowing->Objective)
                                                 : 0;
    seq.Append(DoAnchoredX(*progress, x, 0.5f).SetEase(engine::Ease::InOutQuad));
  }
  seq.Append(engine::Tween::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InQuad));
  seq.SetLink(gameObject());
  return seq;
}

void DailyQuestUI::TurnOnPrev(engine::SequenceHandle& seq) {
  const int current = _questShowing->Current;
  // With no game counted there is no star to light, and current - 1 would become a huge index once
  // cast to size_t.
  if (current == 0) return;
  engine::RectTransform* image = _parts.progressMarkerImage;
  if (image) {
    seq.Append(DoAnchoredY(*image, 50, 0.15f).SetEase(engine::Ease::OutQuad));
    // Join runs the scaling together with the move appended just before it, so the image rises and
    // grows in one step, then falls and shrinks in the next.
    seq.Join(engine::Tween::Scale(image->transform(), 1.3f, 0.15f).SetEase(engine::Ease::OutQuad));
    seq.Append(DoAnchoredY(*image, -10, 0.15f).SetEase(engine::Ease::InBack));
    seq.Join(engine::Tween::Scale(image->transform(), 1.0f, 0.15f).SetEase(engine::Ease::InBack));
  }
  const size_t index = static_cast<size_t>(current - 1);
  // The marker is looked up when the callback fires, not when the sequence is built, so one
  // destroyed in between is simply skipped.
  seq.AppendCallback([this, index] {
    if (index < _questMarkers.size())
      if (QuestMarker* m = _questMarkers[index].get()) m->TurnOn();
  });
  // The fall overshoots to -10, and this brings the image back to its resting height.
  if (image) seq.Append(DoAnchoredY(*image, 0, 0.1f));
  seq.AppendInterval(0.2f);
}

void DailyQuestUI::HandleQuestComplete() {
  DailyQuestManager* manager = _parts.dailyQuestManager;
  UIFrame* frame = _parts.uiFrame;
  // The manager is asked when this runs, not when the box opens, so a day change in the meantime
  // is picked up. A null answer shrinks the widget away.
  const auto next = [this] {
    ReplaceQuest(_parts.dailyQuestManager ? _parts.dailyQuestManager->CurrentDailyQuest() : nullptr,
                 [this] { CompleteFetch(); });
  };
  if (!manager || !frame) {
    next();
    return;
  }
  const DailyQuestReward& reward = manager->GetDailyQuestReward();
  UIPropertiesPtr bag = UIProperties::Get();
  // Keys are set only for what was paid, so a reward without currency leaves both currency keys
  // out of the bag.
  if (reward.currency) {
    bag->Set(DailyQuestBoxAnimation::kCurrency, reward.currency);
    bag->Set(DailyQuestBoxAnimation::kCurrencyAmount, reward.currencyAmount);
  }
  if (reward.item) {
    bag->Set(DailyQuestBoxAnimation::kItem, reward.item);
    bag->Set(DailyQuestBoxAnimation::kItemAmount, reward.itemAmount);
  }
  bag->Set(DailyQuestBoxAnimation::kType, _questShowing->QuestType);
  // The cast gives null both when no popup came up and when it is of another type; either way
  // there is no OnClosed to wait for.
  auto* box = dynamic_cast<DailyQuestBoxAnimation*>(frame->ShowPopup(kBoxPopup, bag));
  if (!box) {
    // No box to wait for: move on rather than leave the home blocked.
    next();
    return;
  }
  // The flag lets only the first close go on to the next quest; a repeated OnClosed finds it
  // cleared and does nothing.
  _awaitingBox = true;
  _boxClosed = box->OnClosed.Subscribe([this, next] {
    // The subscription is this widget's: it ends with it.
    if (!_awaitingBox) return;
    _awaitingBox = false;
    next();
  });
}

}  // namespace zolt
