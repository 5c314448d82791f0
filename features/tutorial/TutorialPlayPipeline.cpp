/*
 * Runs a list of tutorial steps in order as a coroutine, picking the action by each step's dynamic
 * type and leaving the work to the tutorial utility. Conversations, deals and waits for the player
 * are awaited, so the next step starts only after they end. Listeners hear of map layouts and
 * forced placements as they happen, and of the end of the list once.
 */
#include "features/tutorial/TutorialPlayPipeline.h"

#include "core/scoring/ScoreController.h"
#include "engine/async/Awaiters.h"
#include "features/tutorial/TutorialSystem.h"
#include "features/tutorial/TutorialUtility.h"

namespace zolt {

engine::Task<> TutorialPlayPipeline::Play() {
  co_await engine::BindTo(LifetimeToken());
  for (const auto& entry : _snippets) {
    const TutorialSnippet* s = entry.get();
    // Until Initialize has set the utility, steps are skipped and Play goes straight to the final
    // event.
    if (!s || !_utility) continue;
    if (auto* map = dynamic_cast<const LoadMap*>(s)) {
      _utility->LoadMap(map->map, false);
      _onTutorialSnippetDone.Invoke(s->tutorialId, 0);
    } else if (auto* talk = dynamic_cast<const ShowConversation*>(s)) {
      // The character speaks while the shapes stay put.
      _utility->DisableInput();
      // With no overlay system the talk is skipped and input comes back at once.
      if (TutorialSystem* system = _utility->System()) co_await system->ShowConversation(talk->conversationIds);
      _utility->EnableInput();
    } else if (auto* load = dynamic_cast<const LoadShapes*>(s)) {
      co_await PlayLoadShapes(*load);
    } else if (auto* free = dynamic_cast<const FreeShapes*>(s)) {
      // Shapes after the third are ignored, and a shorter list deals nothing.
      if (free->shapes.size() >= 3) co_await _utility->LoadShapes(free->shapes[0].id, free->shapes[1].id, free->shapes[2].id);
    } else if (auto* slot = dynamic_cast<const EmphasizeContainer*>(s)) {
      _utility->EmphasizeContainer(slot->container);
    } else if (dynamic_cast<const PlaceAll*>(s)) {
      co_await _utility->WaitPlacingAll();
    } else if (dynamic_cast<const InitializeScore*>(s)) {
      _utility->InitializeScore();
    }
  }
  _onTutorialDone.Invoke();
}

engine::Task<> TutorialPlayPipeline::PlayLoadShapes(const LoadShapes& snippet) {
  const auto& d = snippet.shapePlaceDatas;
  const size_t n = d.size();
  // A count outside one to three ends the step without a deal or an event.
  if (n < 1 || n > 3) co_return;
  if (n == 1)
    co_await _utility->LoadShapes(-1, d[0].shape.id, -1);
  else
    co_await _utility->LoadShapes(d[0].shape.id, d[1].shape.id, n == 3 ? d[2].shape.id : -1);
  int lastFilled = 0;
  for (size_t k = 0; k < n; ++k) {
    // A single shape sits in the middle slot but is reported as the first entry.
    const int slot = n == 1 ? 1 : static_cast<int>(k);
    lastFilled = co_await _utility->OrderToPlaceShape(slot, d[k].position);
    _onTutorialSnippetDone.Invoke(snippet.tutorialId, static_cast<int>(k));
  }
  // Only the last placement's result counts: results 2 then 0 give no pause, 0 then 1 give one.
  if (lastFilled > 0) co_await engine::Delay(kLinePauseMs);
}

}  // namespace zolt
