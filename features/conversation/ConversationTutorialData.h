#pragma once

namespace zolt {

// One line of a scripted conversation: where it is shown, how the character looks
// and the id of its text in the localized texts.
struct ConversationTutorialData {
  enum class ConversationLayout { Right = 0, Left = 1, Top = 2 };
  enum class ConversationEmotion { Idle = 0, Happy = 1 };

  ConversationLayout Layout = ConversationLayout::Right;
  ConversationEmotion Emotion = ConversationEmotion::Idle;
  int LanguagePackId = 0;
};

}  // namespace zolt
