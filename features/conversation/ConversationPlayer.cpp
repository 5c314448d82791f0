/*
 * Steps through conversation entries one at a time and animates only when the layout changes. For
 * Right, Right, Left, the right layout appears once, takes two lines and disappears before the
 * left one appears. The tester at the end runs fixed sequences through the same path, without line
 * texts, so it exercises only the transitions.
 */
#include "features/conversation/ConversationPlayer.h"

#include "engine/async/Awaiters.h"

namespace zolt {

using Data = ConversationTutorialData;
using Layout = ConversationTutorialData::ConversationLayout;

ConversationLayout* ConversationPlayer::GetLayout(Layout layout) const {
  if (layout == Layout::Left) return _leftLayout;
  if (layout == Layout::Right) return _rightLayout;
  return _topLayout;
}

// The entries are taken by value because the coroutine still reads them after its caller may have
// let go of its own list.
engine::Task<> ConversationPlayer::ShowConversations(std::vector<ConversationTutorialData> datas, TextOf textOf) {
  co_await engine::BindTo(LifetimeToken());
  ConversationLayout* shown = nullptr;
  for (const Data& entry : datas) {
    ConversationLayout* layout = GetLayout(entry.Layout);
    // An unset layout is null here: the previous one still disappears, and the entries meant for
    // the unset one pass without a wait.
    if (layout != shown) {
      if (shown) co_await shown->Disappear();
      shown = layout;
      if (shown) co_await shown->Appear();
    }
    if (shown && textOf) co_await shown->ShowConversation(textOf(entry), entry.Emotion);
  }
  if (shown) co_await shown->Disappear();
}

void ConversationTutorialTester::Start() { Run().Forget(); }

engine::Task<> ConversationTutorialTester::Run() {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(2000);
  if (!_player) co_return;
  const auto happy = Data::ConversationEmotion::Happy;
  const std::vector<std::vector<Data>> samples = {
      {{Layout::Right, happy, 0}},
      {{Layout::Left, happy, 0}},
      {{Layout::Top, happy, 0}},
      {{Layout::Right, happy, 0}, {Layout::Right, happy, 1}},
      {{Layout::Right, happy, 0}, {Layout::Left, happy, 1}},
  };
  for (const auto& sequence : samples) co_await _player->ShowConversations(sequence);
}

}  // namespace zolt
