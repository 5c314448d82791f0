/*
 * Covers the tutorial's visible side: the conversation table parser, the dimming overlay with its
 * hole, the sizing of a world box on the canvas, and the screener that dims with a group of
 * objects. The parser test needs no engine; the others step a headless backend by hand. Fades are
 * judged after a counted number of frames at 60 a second, so a change to a fade's length can break
 * these numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"
#include "features/tutorial/ConversationTable.h"
#include "features/tutorial/TutorialScreen.h"
#include "features/tutorial/TutorialScreener.h"
#include "features/tutorial/TutorialSystem.h"

namespace {

using Data = zolt::ConversationTutorialData;

// Read fills the caller's map row by row, so a throw leaves the rows before it in place. Each bad
// text below has a good first row and a faulty second one, hence the size of 1.
TEST(ConversationTable, NamesMatchWithoutCaseAndABadRowKeepsTheRowsBefore) {
  std::map<int, Data> lines;
  zolt::ConversationTable::Read("id,layout,emotion,languagepack\n3,top,HAPPY,7\n4,Left,sad,8\n", lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[3].Layout, Data::ConversationLayout::Top);
  EXPECT_EQ(lines[3].Emotion, Data::ConversationEmotion::Happy);
  EXPECT_EQ(lines[3].LanguagePackId, 7);
  EXPECT_EQ(lines[4].Layout, Data::ConversationLayout::Left);
  EXPECT_EQ(lines[4].Emotion, Data::ConversationEmotion::Idle);  // an unknown name

  // The faults are a repeated id, a language pack that is no number, and a layout of 5. An unknown
  // emotion falls back to Idle, but a bad layout throws.
  for (const char* bad : {"id,layout,emotion,languagepack\n1,top,idle,1\n1,left,idle,2\n",
                          "id,layout,emotion,languagepack\n1,top,idle,1\n2,top,idle,x\n",
                          "id,layout,emotion,languagepack\n1,top,idle,1\n2,5,idle,2\n"}) {
    std::map<int, Data> some;
    EXPECT_THROW(zolt::ConversationTable::Read(bad, some), std::runtime_error) << bad;
    EXPECT_EQ(some.size(), 1u) << bad;
  }
}

class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    system.Initialize(backend.engine());
    backend.Step();
  }
  engine::Image* dimmer() const { return system.Overlay()->FindChild("Screen")->GetComponent<engine::Image>(); }
  // Declared before the system, so it is destroyed after it: the system is initialized with this
  // backend's engine.
  engine::HeadlessBackend backend{{"", 1, false}};
  zolt::TutorialSystem system;
};

TEST_F(Overlay, TheDimmerFadesInAndOutFromWhereItIsAndHidesItsHoleAfter) {
  engine::GameObject& screenGo = *system.Overlay()->FindChild("Screen");
  auto& target = engine::RectTransform::Ensure(system.Overlay()->AddChild("Target"));
  system.EmphasizeTarget(target);
  EXPECT_FALSE(screenGo.activeSelf());  // nothing shows until enabled
  system.EnableScreen();
  backend.RunFrames(9);  // 0.15 s of the 0.3 s fade
  const float reached = dimmer()->alpha();
  EXPECT_GT(reached, 0.1f);
  EXPECT_LT(reached, 0.45f);
  system.DisableScreen();
  backend.Step();
  // The fade-out has to start from the alpha reached. One that began at full strength would jump
  // above it on this first step.
  EXPECT_LE(dimmer()->alpha(), reached);
  EXPECT_TRUE(screenGo.activeSelf());
  backend.RunFrames(20);
  // The object stays active while it fades and goes off only at the end; 20 frames are about 0.33
  // s. The hole is switched off too.
  EXPECT_FALSE(screenGo.activeSelf());
  EXPECT_FALSE(screenGo.GetComponent<engine::UnmaskHole>()->enabled());
}

TEST_F(Overlay, AWorldBoxGetsItsCanvasSizePlusThePadding) {
  engine::Camera& camera = backend.engine().CreateObject("Camera").AddComponent<engine::Camera>();
  backend.Step();
  zolt::TutorialScreen& screen = *system.Screen();
  // The box one canvas unit wide and high, whatever the camera's scale.
  const engine::Vec3 a{0, 0, 0}, b{1, 1, 0};
  const engine::Vec2 ca = screen.ConvertWorldPointToCanvasPoint(camera, a);
  const engine::Vec2 cb = screen.ConvertWorldPointToCanvasPoint(camera, b);
  // The reciprocal of the canvas distance per world unit: if one world unit spans 100 canvas
  // units, this is 0.01. The box is then 1 canvas unit wide, and the expected 21 is that 1 plus 20
  // of padding.
  const engine::Vec3 unit{1 / (cb.x - ca.x), 1 / (cb.y - ca.y), 0};
  const engine::Vec2 size = screen.GetSize(camera, a, unit);
  EXPECT_NEAR(size.x, 21, 1e-3);
  EXPECT_NEAR(size.y, 21, 1e-3);
}

// The screener is built with a single group, so 0 is the only valid index. Its cut object and the
// circle start inactive, and the circle takes the tray's height of -4.
TEST(TutorialScreener, DimsWithItsGroupAndAnUnknownGroupIsAnError) {
  engine::HeadlessBackend backend({"", 1, false});
  engine::Engine& e = backend.engine();
  auto& circle = e.CreateObject("Circle");
  auto& tray = e.CreateObject("Tray");
  tray.transform().SetPosition({0, -4, 0});
  auto& cut = e.CreateObject("Cut");
  auto& dim = e.CreateObject("Dim").AddComponent<engine::Image>();
  dim.SetAlpha(0);
  auto& screener = e.CreateObject("Screener").AddComponent<zolt::TutorialScreener>(
      circle, tray.transform(), std::vector<zolt::TutorialScreener::UnmaskObjectGroup>{{{&cut}}}, dim);
  backend.Step();
  EXPECT_FALSE(cut.activeSelf());
  EXPECT_FALSE(circle.activeSelf());
  EXPECT_FLOAT_EQ(circle.transform().position().y, -4);
  EXPECT_THROW(screener.TurnOnBlackScreener(1), std::out_of_range);
  screener.TurnOnBlackScreener(0);
  EXPECT_TRUE(cut.activeSelf());
  EXPECT_TRUE(circle.activeSelf());
  backend.RunFrames(40);
  EXPECT_NEAR(dim.alpha(), 0.5f, 1e-3);
  EXPECT_NEAR(circle.transform().localScale().x, 1, 1e-3);
  screener.TurnOffBlackScreener();
  backend.RunFrames(25);
  EXPECT_FALSE(cut.activeSelf());
  EXPECT_FALSE(circle.activeSelf());
}

}  // namespace
