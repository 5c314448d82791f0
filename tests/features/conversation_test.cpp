/*
 * Drives the conversation layouts, and the player that steps through them, without a screen,
 * checking taps, text, character animation and the order in which layouts come and go. The fixture
 * builds three layouts with stand-alone animator states whose end events report back to the
 * layout, which lets the appear and disappear tasks finish. Tests start a task, run frames, tap
 * where needed, and then read the task, the label or the shared log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/conversation/ConversationLayout.h"
#include "features/conversation/ConversationPlayer.h"

namespace {

using zolt::ConversationLayout;
using Data = zolt::ConversationTutorialData;
using Layout = Data::ConversationLayout;
using Emotion = Data::ConversationEmotion;

struct CountingPlayer : Korvi::IAudioClipObjectPlayer {
  void PlayOneShot(const Korvi::AudioClipObject&) override { ++oneShots; }
  void PlayOneShot(const Korvi::AudioClipObject&, float) override { ++oneShots; }
  void PlayLoop(const Korvi::AudioClipObject&) override {}
  void Stop(const Korvi::AudioClipObject&) override {}
  int oneShots = 0;
};

// Three layouts whose "Appear" and "Disappear" states last 0.1 s and call back at
// their ends, logging "R+", "R-" and so on; the right one has a label, the
// character and a line sound.
class Conversation : public ::testing::Test {
 protected:
  void SetUp() override {
    right = &MakeLayout("R");
    left = &MakeLayout("L");
    top = &MakeLayout("T");
    auto& go = backend.engine().CreateObject("Player");
    player = &go.AddComponent<zolt::ConversationPlayer>();
    player->_rightLayout = right;
    player->_leftLayout = left;
    player->_topLayout = top;
    backend.Step();
  }
  ConversationLayout& MakeLayout(const std::string& tag) {
    auto& go = backend.engine().CreateObject(tag);
    auto& layout = go.AddComponent<ConversationLayout>();
    auto& animator = go.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1, true);
    animator.SetDefaultState("Idle");
    animator.AddState("Appear", 0.1f).AddEvent(1, [this, tag, &layout] {
      log.push_back(tag + "+");
      layout.AppearAnimationDone();
    });
    animator.AddState("Disappear", 0.1f).AddEvent(1, [this, tag, &layout] {
      log.push_back(tag + "-");
      layout.DisappearAnimationDone();
    });
    layout._animator = &animator;
    auto& label = backend.engine().CreateObject(tag + "Text").AddComponent<engine::Text>();
    // Stale text, so that the empty label after Appear proves it was cleared.
    label.SetText("old line");
    layout._text = &label;
    layout._skeletonGraphic = &backend.engine().CreateObject(tag + "Character").AddComponent<engine::SkeletonGraphic>();
    layout._conversationSFX = &sfx;
    layout.globalAudioClipObjectPlayer = &audio;
    return layout;
  }
  // Holds the pointer down for one frame. No frame follows the release, so a test that looks right
  // after a tap needs its effect to be there by then.
  void Tap() {
    backend.PointerDown({10, 10});
    backend.Step();
    backend.PointerUp();
  }
  // Name of the animation looping on track 0, or an empty string when there is none or it plays
  // only once; comparing names therefore checks the loop too.
  std::string Character(const ConversationLayout& l) {
    auto* entry = l._skeletonGraphic->AnimationState().GetCurrent(0);
    return entry && entry->loop ? entry->animationName : "";
  }
  // Gives a task up to 600 frames, about 10 s. A timeout ends only this helper, so the calling
  // test goes on.
  template <typename T>
  void Finish(T& task) {
    ASSERT_TRUE(backend.RunUntil([&] { return task.IsDone(); }, 600));
    task.Result();
  }

  engine::HeadlessBackend backend{{"", 1, false}};
  Korvi::AudioClipObject sfx;
  CountingPlayer audio;
  ConversationLayout *right = nullptr, *left = nullptr, *top = nullptr;
  zolt::ConversationPlayer* player = nullptr;
  std::vector<std::string> log;
};

TEST_F(Conversation, ATapDuringTheRevealShowsTheLineAndOnlyALaterTapGoesOn) {
  auto appear = right->Appear();
  EXPECT_EQ(right->_text->text(), "");
  Finish(appear);
  EXPECT_EQ(log, (std::vector<std::string>{"R+"}));

  auto line = right->ShowConversation("Hello", Emotion::Happy);
  EXPECT_EQ(right->_text->text(), "Hello");
  // The line is set at once but squashed to zero height; the reveal is this scale growing from 0
  // to 1.
  EXPECT_EQ(right->_text->transform().localScale().y, 0.0f);
  EXPECT_EQ(Character(*right), "succecs");
  EXPECT_EQ(audio.oneShots, 1);
  backend.Step();
  // Makes sure the reveal is still running, or the next tap would already end the line.
  ASSERT_LT(right->_text->transform().localScale().y, 1.0f);

  Tap();  // skips the reveal, and only that
  EXPECT_EQ(right->_text->transform().localScale().y, 1.0f);
  backend.RunFrames(30);
  EXPECT_FALSE(line.IsDone());
  Tap();
  ASSERT_TRUE(line.IsDone());
  line.Result();
}

TEST_F(Conversation, WithoutATapTheRevealEndsByItselfAndTheLineWaits) {
  auto line = right->ShowConversation("Hi", Emotion::Idle);
  EXPECT_EQ(Character(*right), "speedwagon");
  backend.RunFrames(30);  // 0.5 s
  EXPECT_EQ(right->_text->transform().localScale().y, 1.0f);
  EXPECT_FALSE(line.IsDone());
  Tap();
  EXPECT_TRUE(line.IsDone());

  right->SetAnimation(static_cast<Emotion>(5));
  EXPECT_EQ(Character(*right), "speedwagon");
}

TEST_F(Conversation, ThePlayerSwitchesLayoutsOnlyWhenTheEntryMovesToAnother) {
  struct Case {
    std::vector<Data> entries;
    std::vector<std::string> log;
  };
  // Neighbouring entries on one layout share one appear and disappear, so Right, Right gives R+ R-
  // while Right, Left, Right gives three pairs. The value 7 after Top leaves Top in place, and an
  // empty list logs nothing.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{Layout::Right, Emotion::Happy, 0}, {Layout::Right, Emotion::Happy, 1}}, {"R+", "R-"}},
      {{{Layout::Right, Emotion::Idle, 0}, {Layout::Left, Emotion::Idle, 1}, {Layout::Right, Emotion::Idle, 2}},
       {"R+", "R-", "L+", "L-", "R+", "R-"}},
      {{{Layout::Top, Emotion::Idle, 0}, {static_cast<Layout>(7), Emotion::Idle, 1}}, {"T+", "T-"}},
  };
  for (const Case& c : cases) {
    log.clear();
    // No text function is passed, so entries do not wait for taps and the task can end on frames
    // alone.
    auto task = player->ShowConversations(c.entries);
    Finish(task);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(Conversation, GivenTheTextsEachEntrySaysItsLineAndWaitsForATap) {
  auto task = player->ShowConversations({{Layout::Right, Emotion::Happy, 4}, {Layout::Right, Emotion::Idle, 5}},
                                        [](const Data& d) { return "line " + std::to_string(d.LanguagePackId); });
  ASSERT_TRUE(backend.RunUntil([&] { return right->_text->text() == "line 4"; }, 60));
  EXPECT_EQ(Character(*right), "succecs");
  backend.RunFrames(30);
  EXPECT_EQ(right->_text->text(), "line 4");  // waits for the player
  Tap();
  ASSERT_TRUE(backend.RunUntil([&] { return right->_text->text() == "line 5"; }, 60));
  EXPECT_EQ(Character(*right), "speedwagon");
  backend.RunFrames(30);
  Tap();
  Finish(task);
  EXPECT_EQ(log, (std::vector<std::string>{"R+", "R-"}));
}

TEST_F(Conversation, ALayoutDestroyedMidLineReleasesItsCallers) {
  auto line = right->ShowConversation("Bye", Emotion::Idle);
  backend.RunFrames(30);
  ASSERT_FALSE(line.IsDone());
  // The two tasks wait on different things, one on a tap and the other on an animation's end;
  // losing the layout must end both.
  auto appear = left->Appear();
  backend.engine().Destroy(right->gameObject());
  backend.engine().Destroy(left->gameObject());
  backend.Step();
  EXPECT_TRUE(line.IsDone());
  EXPECT_TRUE(appear.IsDone());
}

TEST_F(Conversation, TheTesterPlaysItsFiveSamplesAfterTwoSeconds) {
  auto& tester = backend.engine().CreateObject("Tester").AddComponent<zolt::ConversationTutorialTester>();
  tester._player = player;
  backend.RunFrames(110);  // about 1.8 s
  EXPECT_TRUE(log.empty());
  backend.RunFrames(300);
  // R- followed by R+ marks two separate conversations, since within one the second Right would
  // share the pair. The twelve animations take 1.2 s of the 5 s run above.
  EXPECT_EQ(log, (std::vector<std::string>{"R+", "R-", "L+", "L-", "T+", "T-", "R+", "R-", "R+", "R-", "L+", "L-"}));
}

}  // namespace
