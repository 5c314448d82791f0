/*
 * Builds the tutorial overlay as one persistent object and passes the tutorial's requests on to
 * its three parts: the screen with its hole, the finger and the conversation player. Initialize
 * creates the parts and keeps plain pointers to them, as the scene's objects own them; until it
 * has run, the show, hide and emphasise calls do nothing. The finger takes its target from the
 * screen, so a target is emphasised before the finger is enabled. Conversation lines take another
 * path: InitializeDictionary fills the table by id, and ShowConversation picks lines from it and
 * gives the player a way to look up their texts.
 */
#include "features/tutorial/TutorialSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UnmaskHole.h"
#include "features/conversation/ConversationLayout.h"
#include "features/conversation/ConversationPlayer.h"
#include "features/tutorial/ConversationTable.h"
#include "features/tutorial/TutorialScreen.h"
#include "features/ui/ItemIcons.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {

constexpr engine::Vec2 kBubbleSize{660, 260};

// Sets anchors, size and position in one go and returns the rect, so a caller can go on to set its
// pivot. With both anchors at one point the size is the real size; with anchors {0, 0} and {1, 1}
// a size of {0, 0} fills the parent.
engine::RectTransform& Rect(engine::GameObject& go, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 position = {}) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

// One speech layout: a bubble with the line, the character beside it. Its appear
// and disappear states fade the whole layout and call back at their ends.
ConversationLayout& BuildLayout(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 bubbleAt, engine::Vec2 characterAt) {
  auto& go = parent.AddChild(name);
  Rect(go, anchor, anchor, {1000, 420});
  auto& group = go.AddComponent<engine::CanvasGroup>();
  // The layout starts invisible, and its group never blocks touches, so an unused layout does not
  // get in the way of what lies below.
  group.alpha = 0;
  group.blocksRaycasts = false;
  auto& layout = go.AddComponent<ConversationLayout>();
  auto& animator = go.AddComponent<engine::Animator>();
  animator.AddState("Hidden", 1, true);
  animator.SetDefaultState("Hidden");
  constexpr float kSeconds = 0.25f;
  // Tweens from the alpha the group has at that moment, not from a fixed start, so a fade that
  // begins while another is unfinished does not jump.
  auto fade = [&group](float to) {
    engine::Tween::To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, kSeconds);
  };
  // The event at 0 starts the fade and the one at 1 reports the end. State and tween both last
  // kSeconds, so the report comes as the fade finishes; change the two times together. The
  // callbacks outlive this function, so they hold a copy of fade and refer to the components, not
  // to locals.
  animator.AddState("Appear", kSeconds).AddEvent(0, [fade] { fade(1); }).AddEvent(1, [&layout] {
    layout.AppearAnimationDone();
  });
  animator.AddState("Disappear", kSeconds).AddEvent(0, [fade] { fade(0); }).AddEvent(1, [&layout] {
    layout.DisappearAnimationDone();
  });
  layout._animator = &animator;

  // The bubble's tail points down at the character's side.
  const float tailX = (characterAt.x > bubbleAt.x ? 1 : -1) * (kBubbleSize.x / 2 - style::radius::kLarge - 40);
  // The tail goes towards the character. For "Right" the character is at 370 and the bubble at
  // -130, so the sign is +1 and the tail sits at 330 - kLarge - 40 from the bubble's centre; for
  // "Left" (-370 against 130) it is the same distance the other way. Taking off the corner radius
  // and 40 more keeps the tail on the straight part of the edge.
  style::Bubble bubble = style::MakeBubble(go, "Bubble", bubbleAt, kBubbleSize, tailX);
  layout._text = bubble.text;

  auto& character = go.AddChild("Character");
  Rect(character, {0.5f, 0.5f}, {0.5f, 0.5f}, {240, 240}, characterAt);
  auto& skeleton = character.AddComponent<engine::SkeletonGraphic>();
  skeleton.scale = 90;
  skeleton.startingAnimation = ConversationLayout::IDLE;
  layout._skeletonGraphic = &skeleton;
  return layout;
}

}  // namespace

void TutorialSystem::Initialize(engine::Engine& engine) {
  auto& overlay = engine.PersistentScene().CreateObject("TutorialOverlay");
  _overlay = &overlay;
  auto& canvas = overlay.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(TutorialSystem::kOverlayOrder);

  auto& screenGo = overlay.AddChild("Screen");
  Rect(screenGo, {0, 0}, {1, 1}, {0, 0});
  auto& dimmer = screenGo.AddComponent<engine::Image>();
  // Only a picture: the drag input below must still get the player's touches.
  dimmer.SetRaycastTarget(false);
  auto& hole = screenGo.AddComponent<engine::UnmaskHole>();
  // The rect that stands for a target in the world is a child of the overlay, not of the screen.
  // Anchored at the bottom left corner with its pivot in the middle, its position is the centre of
  // the hole measured from that corner.
  auto& spriteHoleGo = overlay.AddChild("SpriteHole");
  auto& spriteHole = Rect(spriteHoleGo, {0, 0}, {0, 0}, {0, 0});
  spriteHole.SetPivot({0.5f, 0.5f});
  _tutorialScreen = &screenGo.AddComponent<TutorialScreen>(dimmer, hole, spriteHole);

  auto& fingerGo = overlay.AddChild("Finger");
  // The pivot is the fingertip in the picture, so placing the rect on a target puts the tip there,
  // not the middle of the hand.
  Rect(fingerGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {130, 130}).SetPivot(ItemIcons::kFingertip);
  auto& fingerImage = fingerGo.AddComponent<engine::Image>();
  fingerImage.SetSprite(ItemIcons::PointingHand());
  fingerImage.SetRaycastTarget(false);
  _tutorialFinger = &fingerGo.AddComponent<ButtonTutorialFinger>(fingerImage);

  auto& talk = overlay.AddChild("Conversation");
  Rect(talk, {0, 0}, {1, 1}, {0, 0});
  _conversation = &talk.AddComponent<ConversationPlayer>();
  // The names tell the character's side. Right and Left share a place at a quarter of the height;
  // Top repeats Left's arrangement at 0.82 of it.
  _conversation->_rightLayout = &BuildLayout(talk, "Right", {0.5f, 0.25f}, {-130, 0}, {370, -40});
  _conversation->_leftLayout = &BuildLayout(talk, "Left", {0.5f, 0.25f}, {130, 0}, {-370, -40});
  _conversation->_topLayout = &BuildLayout(talk, "Top", {0.5f, 0.82f}, {130, 0}, {-370, -40});
}

// The table is emptied before the read, so loading again replaces the lines and does not merge
// them. A text that throws midway has therefore already dropped the old lines.
void TutorialSystem::InitializeDictionary(const std::string& csvText) {
  _conversationTutorialDatas = {};
  ConversationTable::Read(csvText, _conversationTutorialDatas);
}

void TutorialSystem::EnableScreen() {
  if (_tutorialScreen) _tutorialScreen->Enable();
}
void TutorialSystem::DisableScreen() {
  if (_tutorialScreen) _tutorialScreen->Disable();
}
void TutorialSystem::EnableFinger() {
  if (!_tutorialScreen || !_tutorialFinger) return;
  // With nothing emphasised there is no target, and the finger stays as it was.
  if (engine::RectTransform* target = _tutorialScreen->EmphasizedTarget()) _tutorialFinger->Indicate(*target);
}
void TutorialSystem::DisableFinger() {
  if (_tutorialFinger) _tutorialFinger->StopIndicate();
}
void TutorialSystem::EmphasizeTarget(engine::RectTransform& target) {
  if (_tutorialScreen) _tutorialScreen->SelectUnmaskTarget(target);
}
void TutorialSystem::EmphasizeTarget(const engine::Camera& camera, engine::Vec3 boundsMin, engine::Vec3 boundsMax) {
  if (_tutorialScreen) _tutorialScreen->SelectUnmaskTarget(camera, boundsMin, boundsMax);
}
void TutorialSystem::Unemphasize() {
  if (_tutorialScreen) _tutorialScreen->UnselectUnmask();
}

engine::Task<> TutorialSystem::ShowConversation(std::vector<int> ids) {
  if (!_conversation) co_return;
  std::vector<ConversationTutorialData> lines;
  for (int id : ids)
    if (auto it = _conversationTutorialDatas.find(id); it != _conversationTutorialDatas.end()) lines.push_back(it->second);
  // Looked up once, so the whole talk asks the table that was current when it began.
  const engine::Localization* texts = engine::Localization::Current();
  co_await _conversation->ShowConversations(std::move(lines), [texts](const ConversationTutorialData& d) {
    // A line without a text shows its key, so the talk still goes on and the gap can be seen on
    // screen.
    const std::string key = ConversationTable::TextKey(d.LanguagePackId);
    return texts && texts->Has(key) ? texts->Get(key) : key;
  });
}

}  // namespace zolt
