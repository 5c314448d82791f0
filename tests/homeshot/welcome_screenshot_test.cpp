// The welcome sequence's name box, drawn in the desktop window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/records/PlayerInfo.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "framework/save/SaveManager.h"
#include "home/screen/widgets/WelcomeScreen.h"
#include "home/screen/widgets/WelcomeScreenTemplate.h"
#include "tests/support/OffscreenShot.h"

namespace {

TEST(WelcomeShot, TheNameBoxShowsTheTypedNameTheCaretAndOk) {
  const auto dir = std::filesystem::temp_directory_path() / ("zolt_welcomeshot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    auto offscreen = testsupport::OffscreenBackend(dir.string(), "ko");
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    Korvi::Save::SaveManager::Initialize();
    zolt::PlayerInfo::ResetInstance();
    auto& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    zolt::WelcomeScreen& screen = zolt::CreateWelcomeScreen(canvas);
    engine::Task<> play = screen.Play();
    for (int i = 0; i < 280; ++i) backend.Frame(1.0 / 60);  // the name box is up
    auto* field = screen.gameObject().FindChild("Input")->GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr);
    field->ActivateInputField();
    field->SetText("\xEA\xB9\x80\xEB\xAF\xBC");
    for (int i = 0; i < 25; ++i) backend.Frame(1.0 / 60);
    ASSERT_TRUE(screen.okButtonShown());

    const testsupport::Shot shot(backend, "welcome.png");
    ASSERT_TRUE(shot.ok());
    auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
    // The home's dark blue page and the light grey box on it.
    const uint8_t* page = at(-500, 900);
    EXPECT_LT(page[0], 40);
    EXPECT_GT(page[2], page[0]);
    const uint8_t* box = at(340, -40);
    EXPECT_GT(box[0], 220);
    EXPECT_LT(box[0], 245);
    // Dark strokes of the typed name at the box's left.
    int dark = 0;
    for (float x = -330; x < -150; x += 2)
      for (float y = -70; y < -10; y += 2)
        if (at(x, y)[0] < 90) ++dark;
    EXPECT_GT(dark, 20);
    // The green OK button, the page's one primary button.
    const uint8_t* ok = at(-120, -260);
    EXPECT_GT(ok[1], 110);
    EXPECT_LT(ok[0], 60);
    Korvi::Save::SaveManager::WaitForPendingWrites();
    zolt::PlayerInfo::ResetInstance();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
