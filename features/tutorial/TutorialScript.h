#pragma once
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "features/tutorial/TutorialSnippet.h"

namespace zolt {

// The first-game tutorial as content: its play pipelines (each a list of steps),
// the conversation table and the closing message's text key.
struct TutorialScript {
  static constexpr const char* kFile = "tutorial/script.json";

  std::vector<TutorialSnippets> pipelines;
  std::string conversationTable;  // the table's CSV text
  std::string closingTextKey;

  // Reads and lints the shipped script; a bad file or a step that would leave the
  // player stuck throws a ContentError naming the file and the step.
  static TutorialScript LoadFromContent(const std::string& relativePath = kFile);
  static TutorialScript Parse(const engine::ContentNode& doc, const std::string& conversationTable);

  // Plays the script on a model board and tray and throws, naming the step, when
  // a step cannot be played as written: an unknown shape, a forced target where the
  // shape does not fit, one to three forced shapes, free shapes or a wait for the
  // tray after a forced deal (the cells stay closed, so the player would be stuck),
  // fewer than three free shapes, a tray slot out of range, a conversation id
  // missing from the table, or shapes left in the tray at the end.
  void Lint(const std::string& displayName = kFile) const;
};

}  // namespace zolt
