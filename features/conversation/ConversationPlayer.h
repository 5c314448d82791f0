#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "features/conversation/ConversationLayout.h"
#include "features/conversation/ConversationTutorialData.h"

namespace zolt {

// Plays a sequence of conversation entries by switching between its three layouts.
// Given how to find a line's text, each entry's line is shown on its layout.
class ConversationPlayer : public engine::Component {
 public:
  ConversationLayout* _rightLayout = nullptr;
  ConversationLayout* _leftLayout = nullptr;
  ConversationLayout* _topLayout = nullptr;

  // A layout appears when an entry moves to it (after the previous one has gone)
  // and the last one shown disappears at the end; an empty sequence ends at once.
  // With `textOf`, each entry's line is also shown and waits for the player's tap.
  using TextOf = std::function<std::string(const ConversationTutorialData&)>;
  engine::Task<> ShowConversations(std::vector<ConversationTutorialData> datas, TextOf textOf = {});
  // Left and Right by name; any other value is the top layout.
  ConversationLayout* GetLayout(ConversationTutorialData::ConversationLayout layout) const;
};

// Plays five sample sequences two seconds after it starts (a test scene's piece).
class ConversationTutorialTester : public engine::Component {
 public:
  ConversationPlayer* _player = nullptr;

 protected:
  void Start() override;

 private:
  engine::Task<> Run();
};

}  // namespace zolt
