// The app's small widgets: the back key, the cameras' fit to the screen, the
// canvas match, the blur and the thrown cork.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/BallisticBody.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "shell/widgets/BackButton.h"
#include "shell/widgets/BackButtonManager.h"
#include "shell/widgets/BlurUIElement.h"
#include "shell/widgets/CameraFOVSetter.h"
#include "shell/widgets/CanvasScalerModifier.h"
#include "shell/widgets/CorkFire.h"
#include "shell/widgets/CreditPopup.h"
#include "shell/widgets/RandomAnimationOffsetSetter.h"

namespace {

// Holds one headless engine whose persistent scene already has the back-key manager, so the
// buttons a test adds have something to answer to.
class Widgets : public ::testing::Test {
 protected:
  Widgets() { backend.engine().PersistentScene().CreateObject("BackKeys").AddComponent<zolt::BackButtonManager>(); }

  // A popup's close button with a back button; counts its clicks.
  zolt::BackButton& Popup(const std::string& name, int& clicks) {
    // The click listener refers to the caller's counter, which must therefore outlive every key
    // press and focus change in the test.
    engine::GameObject& go = backend.engine().PersistentScene().CreateObject(name);
    go.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    auto& back = go.AddComponent<zolt::BackButton>();
    // A frame for each popup brings its button up before the next is made, which settles which one
    // was enabled last.
    backend.RunFrames(1);
    return back;
  }
  void Back() {
    backend.PressKey(engine::Key::Escape);
    backend.RunFrames(1);
  }

  engine::HeadlessBackend backend{{"", 1, false}};
};

TEST_F(Widgets, TheBackKeyPressesTheMostRecentlyEnabledBackButton) {
  int first = 0, second = 0;
  Popup("First", first);
  zolt::BackButton& top = Popup("Second", second);
  Back();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);

  // Not interactable: nothing, and the key does not fall through.
  top.button()->SetInteractable(false);
  Back();
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);

  // Deactivating the top popup takes it out of the running, so the same key now reaches the first
  // one; merely being non-interactable did not do that.
  top.gameObject().SetActive(false);
  Back();
  EXPECT_EQ(first, 1);
}

TEST_F(Widgets, ABackButtonThatAsksIsPressedWhenTheAppLosesFocus) {
  int clicks = 0;
  Popup("Popup", clicks).invokeOnApplicationDefocused = true;
  backend.engine().NotifyFocus(false);
  EXPECT_EQ(clicks, 1);
  backend.engine().NotifyFocus(true);
}

TEST_F(Widgets, CamerasShowTheBoardsWidthOnNarrowScreensAndItsHeightOnOthers) {
  // The half width shown is 12.458 x 9 / 19.5, about 5.75. At an aspect of 0.75 that width would
  // need a half height of only 7.67, so the board's own 11 decides.
  EXPECT_NEAR(zolt::CameraFOVSetter::HalfHeight(9.f / 19.5f), 12.458f, 0.01f);
  EXPECT_FLOAT_EQ(zolt::CameraFOVSetter::HalfHeight(0.75f), 11.f);
  // The field of view and the orthographic size say the same height.
  const float fov = zolt::CameraFOVSetter::FieldOfView(11.f, 10.f);
  EXPECT_NEAR(engine::Camera::OrthographicSizeForFieldOfView(fov, 10.f), 11.f, 1e-3f);

  engine::GameObject& go = backend.engine().PersistentScene().CreateObject("Camera");
  // Ten units back from the plane at z = 0, the same distance as in the conversion above.
  go.transform().SetPosition({0, 0, -10});
  auto& camera = go.AddComponent<engine::Camera>();
  go.AddComponent<zolt::CameraFOVSetter>();
  backend.RunFrames(1);
  // Uses the camera's own aspect, so the check does not depend on the headless screen's size.
  EXPECT_NEAR(camera.orthographicSize, zolt::CameraFOVSetter::HalfHeight(camera.aspect()), 1e-3f);
}

TEST_F(Widgets, CanvasesMatchWidthOnTallScreensAndHeightOnWideOnes) {
  // 1080 / 1920 is 0.5625 and matches width; 1536 / 2048 is 0.75 and matches height. On the wider
  // screen, matching width would scale by 1.42 and make a 1920-high layout about 2731 high, more
  // than the 2048 available.
  EXPECT_EQ(zolt::CanvasScalerModifier::MatchFor(1080, 1920), 0.f);
  EXPECT_EQ(zolt::CanvasScalerModifier::MatchFor(1536, 2048), 1.f);
  engine::CanvasScaler scaler;
  scaler.matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(scaler.ScaleFactor({1536, 2048}), 2048.f / 1920.f);
  scaler.matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(scaler.ScaleFactor({1536, 2048}), 1536.f / 1080.f);
}

TEST_F(Widgets, BlurFollowsTheTransitionOnItsOwnMaterial) {
  engine::GameObject& root = backend.engine().PersistentScene().CreateObject("Blur");
  root.AddComponent<KorviCorp::UI::UIElementGroup>();
  engine::GameObject& imageObject = root.AddChild("Image");
  auto& image = imageObject.AddComponent<engine::Image>();
  auto shared = std::make_shared<engine::Material>();
  image.SetSharedMaterial(shared);
  // The blur sits on the root and switches only the image's child object, so it stays active
  // itself and can show the image again.
  auto& blur = root.AddComponent<zolt::BlurUIElement>();
  blur.image.Reset(&image);
  backend.RunFrames(1);
  blur.OnCurvedProgress(0.5f);
  EXPECT_FLOAT_EQ(image.blur(), 1.5f);
  EXPECT_TRUE(imageObject.activeSelf());
  // The shared material must stay untouched, otherwise every image using it would blur too.
  EXPECT_EQ(shared->GetFloat("_Size"), 0.f);
  blur.OnCurvedProgress(0);
  EXPECT_FALSE(imageObject.activeSelf());
}

TEST_F(Widgets, TheCorkFliesUnderGravityAndComesBack) {
  engine::GameObject& bottle = backend.engine().PersistentScene().CreateObject("Bottle");
  engine::GameObject& neck = bottle.AddChild("Neck");
  engine::GameObject& cork = neck.AddChild("Cork");
  // Set before the first frame so that the cork has a known resting place, which the end of the
  // test expects back.
  cork.transform().SetLocalPosition({1, 2, 0});
  auto& body = cork.AddComponent<engine::BallisticBody>();
  auto& fire = cork.AddComponent<zolt::CorkFire>();
  fire.rigidbody2D.Reset(&body);
  backend.RunFrames(1);
  fire.Fire();
  // Firing moves the cork from the neck up to the bottle, so returning has to restore the parent
  // as well as the local position.
  EXPECT_EQ(cork.transform().parent(), &bottle.transform());
  const engine::Vec3 start = cork.transform().position();
  backend.RunFrames(30);
  const engine::Vec3 after = cork.transform().position();
  EXPECT_GT(after.x, start.x);
  EXPECT_LT(body.velocity.y, 5.f);
  fire.ReturnToOriginalPosition();
  EXPECT_EQ(cork.transform().parent(), &neck.transform());
  EXPECT_FLOAT_EQ(cork.transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(cork.transform().localPosition().y, 2);
  // With simulation left on, the body would go on moving the cork after its return.
  EXPECT_FALSE(body.simulated);
}

TEST_F(Widgets, CopiesOfAnAnimationStartOutOfStep) {
  engine::GameObject& go = backend.engine().PersistentScene().CreateObject("Leaf");
  auto& animator = go.AddComponent<engine::Animator>();
  go.AddComponent<zolt::RandomAnimationOffsetSetter>();
  backend.RunFrames(1);
  EXPECT_GE(animator.GetFloat("offset"), 0.f);
  EXPECT_LE(animator.GetFloat("offset"), 1.f);
  EXPECT_GE(animator.GetFloat("speed"), 0.5f);
  EXPECT_LE(animator.GetFloat("speed"), 1.5f);
}

}  // namespace

namespace {

// The fixed seed makes the draws repeatable, and twenty rounds make it unlikely that a shuffle
// which sometimes leaves "a" in front would pass.
TEST(CreditNames, TwoKeepTheirOrderAndOfThreeTheFirstAlwaysMoves) {
  engine::Random random(5);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(zolt::CreditPopup::Shuffle({"a", "b"}, random), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(zolt::CreditPopup::Shuffle({"a", "b", "c"}, random).front(), "a");
  }
}

}  // namespace
