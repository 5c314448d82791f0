#pragma once
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "features/tutorial/TutorialSnippet.h"

namespace zolt {

class TutorialUtility;

// One scripted stretch of the first-game tutorial: plays its steps in order through
// the tutorial utility and reports each map laid out and each forced placement.
class TutorialPlayPipeline : public engine::Component {
 public:
  static constexpr int kLinePauseMs = 1000;

  explicit TutorialPlayPipeline(TutorialSnippets snippets) : _snippets(std::move(snippets)) {}

  void Initialize(TutorialUtility& utility) { _utility = &utility; }
  engine::Task<> Play();

  // (tutorialId, index of the forced step inside the snippet)
  engine::Event<int, int>& OnTutorialSnippetDone() { return _onTutorialSnippetDone; }
  engine::Event<>& OnTutorialDone() { return _onTutorialDone; }
  const TutorialSnippets& Snippets() const { return _snippets; }

 private:
  engine::Task<> PlayLoadShapes(const LoadShapes& snippet);

  engine::Event<int, int> _onTutorialSnippetDone;
  engine::Event<> _onTutorialDone;
  TutorialSnippets _snippets;
  TutorialUtility* _utility = nullptr;
};

}  // namespace zolt
