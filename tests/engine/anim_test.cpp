/*
 * Drives animator states, timelines, smooth damping, skeleton tracks and particle bursts by hand
 * and checks what they report, pose and draw. Except for the smooth damping, which is plain
 * arithmetic, each test builds its own headless engine, adds one component to a new object and
 * moves the clock in fixed steps. Step takes milliseconds, while the lengths given to states,
 * signals and animations are seconds. Callbacks mostly append to a local log or raise a counter,
 * so one comparison covers both the order and the number of calls. Steps are sized to land just
 * before or after a moment of interest, so changing a length means working out the steps again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SmoothDamp.h"
#include "engine/anim/Timeline.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

TEST(AnimAnimator, EventsFireOnceAtTheirTimesAndPlayByHash) {
  HeadlessBackend b({"", 1, false});
  auto& anim = b.engine().CreateObject("Layout").AddComponent<Animator>();
  std::vector<std::string> log;
  // The event time is a fraction of the state's length, not seconds: 1.0 in a state of 0.5 s falls
  // at 0.5 s. The log is therefore still empty after 400 ms and filled after 600 ms.
  anim.AddState("Appear", 0.5f).AddEvent(1.0f, [&] { log.push_back("appear done"); });
  anim.AddState("Disappear", 0.25f).AddEvent(0.0f, [&] { log.push_back("dis start"); }).AddEvent(1.0f, [&] {
    log.push_back("dis done");
  });
  auto& idle = anim.AddState("Idle", 1.0f, true);
  idle.AddEvent(0.5f, [&] { log.push_back("blink"); });

  EXPECT_EQ(Animator::StringToHash("Appear"), Animator::StringToHash("Appear"));
  EXPECT_NE(Animator::StringToHash("Appear"), Animator::StringToHash("Disappear"));
  anim.Play(Animator::StringToHash("Appear"));
  EXPECT_FLOAT_EQ(anim.currentStateLength(), 0.5f);
  b.Step(400);
  EXPECT_TRUE(log.empty());
  b.Step(200);
  b.Step(200);  // past the end: the event stays fired once
  EXPECT_EQ(log, (std::vector<std::string>{"appear done"}));

  anim.Play(Animator::StringToHash("Disappear"));
  // 300 ms outlasts the 0.25 s state, so the events at fraction 0 and fraction 1 both fall in this
  // one step and must come out in that order.
  b.Step(300);
  EXPECT_EQ(log, (std::vector<std::string>{"appear done", "dis start", "dis done"}));

  log.clear();
  anim.Play(Animator::StringToHash("Idle"));
  anim.Advance(2.6f);  // crosses 0.5, 1.5 and 2.5
  EXPECT_EQ(log.size(), 3u);

  LogCapture capture;
  // Asking for an unknown state warns once and leaves the current one in place.
  anim.Play(Animator::StringToHash("Missing"));
  EXPECT_TRUE(anim.IsInState(Animator::StringToHash("Idle")));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

TEST(AnimAnimator, AnEventMayPlayTheNextState) {
  HeadlessBackend b({"", 1, false});
  auto& anim = b.engine().CreateObject("A").AddComponent<Animator>();
  int later = 0;
  // Both events sit at the very end of One, so the 0.2 s advance reaches them together. The first
  // one leaves the state, which must stop the second from running.
  anim.AddState("One", 0.1f).AddEvent(1, [&] { anim.Play("Two"); }).AddEvent(1, [&] { ++later; });
  anim.AddState("Two", 1);
  anim.Play("One");
  anim.Advance(0.2f);
  EXPECT_EQ(anim.currentStateName(), "Two");
  EXPECT_EQ(later, 0);  // the rest of One's events belong to a state that was left
}

TEST(AnimTimeline, SignalsFireInOrderAndTheEndIsReported) {
  HeadlessBackend b({"", 1, false});
  auto& tl = b.engine().CreateObject("Box").AddComponent<Timeline>();
  std::vector<std::string> log;
  float span = -1;
  // Added out of order on purpose: the signal at 0.2 s has to fire before the one at 0.5 s
  // although it was added later.
  tl.AddSignal(0.5, [&] { log.push_back("open"); });
  tl.AddSignal(0.2, [&] { log.push_back("shake"); });
  tl.AddSpan(0.0, 1.0, [&](float t) { span = t; });
  tl.OnStopped([&] { log.push_back("end"); });
  // The length comes from the latest end, here the span's 1.0 s and not the last signal at 0.5 s.
  EXPECT_DOUBLE_EQ(tl.duration(), 1.0);
  tl.Play();
  b.Step(300);
  EXPECT_EQ(log, (std::vector<std::string>{"shake"}));
  EXPECT_NEAR(span, 0.3f, 0.02f);
  // The clock would now read 1.1 s, past the end. The span must still get its final value of
  // exactly 1, and the stop is reported after the last signal.
  b.Step(800);
  EXPECT_EQ(log, (std::vector<std::string>{"shake", "open", "end"}));
  EXPECT_FLOAT_EQ(span, 1.0f);
  EXPECT_EQ(tl.state(), Timeline::State::Stopped);
}

TEST(AnimSmoothDamp, ApproachesWithoutOvershootAndRespectsMaxSpeed) {
  Vec2 pos{0, 0}, vel{0, 0};
  const Vec2 target{10, 0};
  float prev = 0;
  for (int i = 0; i < 120; ++i) {
    // vel carries the speed from one call to the next, so the same variable has to be passed each
    // time. The limit of 1e9 is too high to matter here.
    pos = SmoothDamp(pos, target, vel, 0.1f, 1e9f, 1.0f / 60);
    EXPECT_LE(pos.x, 10.0f);
    EXPECT_GE(pos.x, prev);
    prev = pos.x;
  }
  EXPECT_NEAR(pos.x, 10, 1e-3);

  // 0.035 s smooth time: the tray shape is almost there after a few frames.
  Vec3 p{0, 0, 0}, v{0, 0, 0};
  // Ten frames are about 0.167 s, nearly five smooth times.
  for (int i = 0; i < 10; ++i) p = SmoothDamp(p, Vec3{1, 1, 0}, v, 0.035f, 1e9f, 1.0f / 60);
  EXPECT_GT(p.x, 0.95f);

  float x = 0, fv = 0;
  // The cap of 2 units per second over 0.5 s allows a move of 1 unit, however far off the target
  // of 100 is.
  x = SmoothDamp(x, 100.0f, fv, 1.0f, 2.0f, 0.5f);
  EXPECT_LE(x, 1.0f + 1e-4f);  // never faster than 2 units per second
  // A step of no time must return the current value, even though fv still holds what the call
  // before left in it.
  float same = SmoothDamp(5.0f, 7.0f, fv, 0.1f, 1e9f, 0.0f);
  EXPECT_FLOAT_EQ(same, 5.0f);
}

TEST(AnimSkeleton, SetAnimationOnTrackZeroLoopsAndReportsEvents) {
  HeadlessBackend b({"", 1, false});
  auto& sk = b.engine().CreateObject("Character").AddComponent<SkeletonAnimation>();
  std::vector<std::string> log;
  sk.AnimationState().Start = [&](const TrackEntry& e) { log.push_back("start " + e.animationName); };
  sk.AnimationState().Complete = [&](const TrackEntry& e) { log.push_back("complete " + e.animationName); };
  sk.AnimationState().End = [&](const TrackEntry& e) { log.push_back("end " + e.animationName); };
  // The listeners are set before this call so that the first start is caught too.
  ASSERT_NE(sk.SetAnimation(0, "succecs", true), nullptr);
  b.Step(500);
  SkeletonPose mid = sk.PoseOf("body");
  EXPECT_GT(mid.offset.y, 0.2f);  // the hop
  // 1.7 s have passed by the end of this step, so the loop completes at 0.8 s and 1.6 s, and the
  // third pass is cut off by the next SetAnimation.
  b.Step(1200);                   // two passes of 0.8 s
  sk.SetAnimation(0, "speedwagon", false);
  b.Step(1000);
  // Replacing an animation reports its end before the new one's start. The last one completes but
  // gets no end, because nothing takes its place on the track.
  EXPECT_EQ(log, (std::vector<std::string>{"start succecs", "complete succecs", "complete succecs", "end succecs",
                                           "start speedwagon", "complete speedwagon"}));
  EXPECT_EQ(Renderer::Current()->lastFrame().commands().size(), sk.skeleton().parts.size());
  LogCapture capture;
  EXPECT_EQ(sk.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
}

// A box that stands ready, opens and stays open, with each step's length.
std::shared_ptr<const SkeletonData> Box() {
  // ready has no keys, so the lid rests. open raises its offset from 0 to 1 in one second, and
  // opened holds it at 1.
  auto d = std::make_shared<SkeletonData>();
  d->parts = {{"lid", nullptr, Color::White(), {0, 0.5f}, {1, 0.2f}, 0}};
  SkeletonAnimationData ready{"ready", 0.5f, {}}, open{"open", 1.0f, {}}, opened{"opened", 0.5f, {}};
  open.keys["lid"] = {{0, {0, 0}, 0, {1, 1}}, {1.0f, {0, 1}, 0, {1, 1}}};
  opened.keys["lid"] = {{0, {0, 1}, 0, {1, 1}}, {0.5f, {0, 1}, 0, {1, 1}}};
  d->animations = {ready, open, opened};
  return d;
}

TEST(AnimSkeleton, AQueuedChainPlaysInTurnWithEachEntrysOwnEventsThenEmptiesTheTrack) {
  HeadlessBackend b({"", 1, false});
  auto& sk = b.engine().CreateObject("Box").AddComponent<SkeletonAnimation>(Box());
  std::vector<std::string> log;
  // Frames of an eighth of a second, so every hand-over falls on a frame.
  auto at = [&](const std::string& what) {
    // Logs the time in whole eighths of a second, so 0.5 s reads @4.
    log.push_back(what + " @" + std::to_string(std::lround(Time::time() * 8)));
  };
  sk.AnimationState().End = [&](const TrackEntry& e) {
    log.push_back("end " + (e.empty ? "<empty>" : e.animationName));
  };
  b.Step(0);
  ASSERT_NE(sk.SetAnimation(0, "ready", false), nullptr);
  TrackEntry* open = sk.AddAnimation(0, "open", false);
  ASSERT_NE(open, nullptr);
  // These listeners belong to this entry alone and are set while it still waits in the queue.
  open->Start = [&](const TrackEntry&) { at("opening"); };
  open->End = [&](const TrackEntry&) { at("opened"); };
  // The delay counts from the end of the entry before. open runs from eighth 4 to eighth 12, and
  // 0.25 s adds two more, so the hand-over comes at 14.
  ASSERT_NE(sk.AddAnimation(0, "opened", false, 0.25f), nullptr);
  // An animation that has run out stays on its track, so this closing entry is what lets the track
  // become empty.
  ASSERT_NE(sk.AddEmptyAnimation(0), nullptr);
  // The three are open, opened and the empty entry; ready is already playing and does not count.
  EXPECT_EQ(sk.AnimationState().QueuedCount(0), 3u);
  EXPECT_EQ(sk.AddAnimation(0, "dance", false), nullptr);  // unknown: nothing queued
  EXPECT_EQ(sk.AnimationState().QueuedCount(0), 3u);

  for (int i = 0; i < 5; ++i) b.Step(125);  // ready ends at 0.5 s, open is 0.125 s in
  EXPECT_EQ(sk.AnimationState().GetCurrent(0)->animationName, "open");
  EXPECT_NEAR(sk.AnimationState().GetCurrent(0)->trackTime, 0.125f, 1e-4f);
  // The lid rises evenly by 1 in a second, so 0.125 s into open it stands at 0.125.
  EXPECT_NEAR(sk.PoseOf("lid").offset.y, 0.125f, 1e-3f);
  // Twenty more frames reach 3.125 s, well past the end of opened at 2.25 s.
  for (int i = 0; i < 20; ++i) b.Step(125);
  EXPECT_EQ(sk.AnimationState().GetCurrent(0), nullptr);
  EXPECT_EQ(sk.AnimationState().QueuedCount(0), 0u);
  // "opened" waits a quarter second after open played, then takes over (which ends
  // open) and plays its half second.
  EXPECT_EQ(log, (std::vector<std::string>{"end ready", "opening @4", "opened @14", "end open", "end opened",
                                           "end <empty>"}));
  EXPECT_FLOAT_EQ(sk.PoseOf("lid").offset.y, 0);  // back to the rest pose
}

TEST(AnimSkeleton, SetAnimationDropsTheQueueAndALongFrameRunsTheWholeChain) {
  HeadlessBackend b({"", 1, false});
  auto& sk = b.engine().CreateObject("Box").AddComponent<SkeletonAnimation>(Box());
  int openStarts = 0, openEnds = 0;
  sk.SetAnimation(0, "ready", false);
  sk.AddAnimation(0, "open", false)->Start = [&](const TrackEntry&) { ++openStarts; };
  sk.SetAnimation(0, "opened", true);  // the player skipped ahead: the queued open never plays
  b.Step(2000);
  EXPECT_EQ(openStarts, 0);
  EXPECT_EQ(sk.AnimationState().GetCurrent(0)->animationName, "opened");

  // One frame longer than the whole chain: every entry starts and ends, in order.
  sk.SetAnimation(0, "ready", false);
  TrackEntry* open = sk.AddAnimation(0, "open", false);
  open->Start = [&](const TrackEntry&) { ++openStarts; };
  open->End = [&](const TrackEntry&) { ++openEnds; };
  sk.AddEmptyAnimation(0);
  // The chain needs 1.5 s, so the time left over from one entry has to carry on into the next
  // within the same frame.
  b.Step(5000);
  EXPECT_EQ(openStarts, 1);
  EXPECT_EQ(openEnds, 1);
  EXPECT_EQ(sk.AnimationState().GetCurrent(0), nullptr);

  // A listener that replaces the track from an End keeps what it put there.
  sk.SetAnimation(0, "ready", false);
  sk.AddAnimation(0, "open", false)->End = [&](const TrackEntry&) { sk.SetAnimation(0, "ready", true); };
  sk.AddAnimation(0, "opened", false);
  // open ends at 1.5 s, inside this step, just as opened is due to take over. The listener's
  // choice must win over that hand-over.
  b.Step(1600);
  ASSERT_NE(sk.AnimationState().GetCurrent(0), nullptr);
  EXPECT_EQ(sk.AnimationState().GetCurrent(0)->animationName, "ready");
  // The first ready did not loop, so the flag proves that this is the entry the listener put
  // there.
  EXPECT_TRUE(sk.AnimationState().GetCurrent(0)->loop);
}

TEST(AnimParticles, BurstsFallAndFadeAway) {
  HeadlessBackend b({"", 1, false});
  auto& go = b.engine().CreateObject("Burst");
  go.transform().SetPosition({1, 2, 0});
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.burstCount = 12;
  ps.startLifetime = 0.5f;
  ps.startColor = Color(0, 1, 0);
  ps.Play();
  // The burst is there as soon as Play returns, before a frame has run.
  EXPECT_EQ(ps.particleCount(), 12u);
  b.Step(100);
  auto& cmds = Renderer::Current()->lastFrame().commands();
  ASSERT_EQ(cmds.size(), 12u);
  EXPECT_EQ(cmds[0].layer, SortingLayers::Value("Particle"));
  EXPECT_FLOAT_EQ(cmds[0].color.g, 1);
  // At 0.55 s the particles have outlived their 0.5 s.
  b.Step(450);
  EXPECT_EQ(ps.particleCount(), 0u);
  b.Step(500);  // the one-second play is over too
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(Renderer::Current()->lastFrame().commands().empty());

  int hits = 0;
  ps.gravity = 50;
  ps.collideBelow = true;
  ps.collisionY = 1.5f;
  // The longer life keeps the particles from fading before they fall from y = 2 to the floor at
  // 1.5.
  ps.startLifetime = 5;
  ps.onParticleCollision = [&](const ParticleSystem::Particle&) { ++hits; };
  ps.Play();
  b.RunFrames(120);
  // One hit for each of the 12 particles; reporting a landed one again in a later frame would push
  // the count higher.
  EXPECT_EQ(hits, 12);
}

}  // namespace
