/*
 * Checks that returning a text to the pool ends the tweens running on it. The same object is
 * taken, animated, returned early and taken again, while the drawn frame shows whether it is
 * visible.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/pool/ObjectPool.h"

namespace {

// Counts the text commands of a frame it runs itself, so each call also moves the animations on by
// one step.
size_t TextsDrawn(engine::HeadlessBackend& b) {
  b.Step();
  size_t n = 0;
  for (const auto& c : engine::Renderer::Current()->lastFrame().commands()) n += c.kind == engine::DrawKind::Text;
  return n;
}

// A floating score text cut short when it goes back to the pool comes out again
// still, drawn only while handed out.
TEST(PooledWorldText, RetrievedMidAnimationComesBackStill) {
  engine::HeadlessBackend backend({"", 3, false});
  engine::GameObject& parent = backend.engine().CreateObject("pool");
  Korvi::ObjectPool<engine::WorldText> pool(
      engine::Prefab("ScoreText", [](engine::GameObject& go) { go.AddComponent<engine::WorldText>(); }), parent);

  engine::WorldText& t = pool.Get();
  t.SetText("+10");
  t.transform().SetLocalPosition({0, 0, 0});
  bool done = false;
  engine::Tween::LocalMoveY(t.transform(), 2, 0.6f);
  engine::Tween::Fade(t, 0, 0.6f).OnComplete([&] { done = true; });
  EXPECT_EQ(TextsDrawn(backend), 1u);
  // Must stop before the 0.6 second tweens finish, or done would already be true.
  backend.RunFrames(10);
  pool.Retrieve(t);
  EXPECT_EQ(TextsDrawn(backend), 0u);
  backend.RunFrames(60);
  EXPECT_FALSE(done);

  engine::WorldText& again = pool.Get();
  ASSERT_EQ(&again, &t);
  // Known values, so that a change over the next 30 frames would reveal a tween still running.
  again.SetAlpha(1);
  again.transform().SetLocalPosition({0, 0, 0});
  backend.RunFrames(30);
  EXPECT_EQ(again.alpha(), 1);
  EXPECT_EQ(again.transform().localPosition().y, 0);
  EXPECT_EQ(TextsDrawn(backend), 1u);
}

}  // namespace
