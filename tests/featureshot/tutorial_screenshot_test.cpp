// A forced drag of the first-game tutorial, drawn in the desktop window: the
// dimmer, its hole around the ordered tray slot and the finger showing the drag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/ui/style/Icons.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialFinger.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialSystem.h"
#include "features/tutorial/TutorialUtility.h"
#include "framework/save/SaveManager.h"
#include "tests/support/ShotFolder.h"

namespace {

TEST(TutorialShot, TheForcedDragShowsTheDimmerTheHoleAndTheFinger) {
  testsupport::ShotFolder dir("zolt_tutorialshot");
  {
    engine::SdlOptions o;
    o.offscreen = true;
    engine::SdlBackend backend({dir.path(), 11, false}, o);
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) backend.Frame(1.0 / 60);
    };
    auto& texts = e.Extension<engine::Localization>();
    texts.Load();
    texts.SelectLocale("en");
    zolt::style::Icons::Load();
    zolt::NormalGameApp::Register(e);
    auto& services = zolt::NormalGameServices::Boot();
    // The shipped script without the character's lines (this window takes no taps).
    zolt::TutorialScript shipped = zolt::TutorialScript::LoadFromContent();
    for (auto& steps : shipped.pipelines)
      std::erase_if(steps, [](const auto& s) { return dynamic_cast<const zolt::ShowConversation*>(s.get()) != nullptr; });
    auto script = std::make_shared<const zolt::TutorialScript>(std::move(shipped));
    auto system = std::make_shared<zolt::TutorialSystem>();
    system->Initialize(e);
    system->InitializeDictionary(script->conversationTable);
    services.sceneExtensions.push_back(std::make_unique<zolt::TutorialSceneExtension>(script, system));
    auto opened = zolt::NormalGameApp::Start(true);
    for (int i = 0; i < 600 && !opened.IsDone(); ++i) frames(1);
    ASSERT_TRUE(opened.IsDone() && opened.Result());
    const auto p = zolt::NormalGameScene::Find(e)->parts();
    const auto built = zolt::TutorialSceneExtension::Find(*e.GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_NE(built.utility, nullptr);
    for (int i = 0; i < 600 && !built.utility->PendingOrder(); ++i) frames(1);
    ASSERT_TRUE(built.utility->PendingOrder());
    frames(48);  // the dimmer faded in; the finger shown and on its way

    int w = 0, h = 0;
    std::vector<uint8_t> lit, dimmed;
    ASSERT_TRUE(backend.Capture(w, h, dimmed));
    if (const char* out = std::getenv("ZOLT_SHOT_DIR"))
      backend.SaveScreenshot((std::filesystem::path(out) / "tutorial_step.png").string());
    auto pixel = [&](std::vector<uint8_t>& px, engine::Vec2 canvas) {
      const int x = static_cast<int>(canvas.x * static_cast<float>(w) / engine::kCanvasWidth);
      const int y = h - 1 - static_cast<int>(canvas.y * static_cast<float>(h) / engine::kCanvasHeight);
      const uint8_t* q = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      return q[0] + q[1] + q[2];
    };
    // The drawn hand's skin near the finger's point, over the dimmer (a plain white
    // block or disc has none).
    const engine::Vec3 tip = built.finger->transform().position();
    int skin = 0;
    for (int dy = -40; dy <= 0; dy += 4)
      for (int dx = -30; dx <= 30; dx += 4) {
        const int x = static_cast<int>((tip.x + static_cast<float>(dx)) * static_cast<float>(w) / engine::kCanvasWidth);
        const int y = h - 1 - static_cast<int>((tip.y + static_cast<float>(dy)) * static_cast<float>(h) / engine::kCanvasHeight);
        const uint8_t* q = &dimmed[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        if (q[0] > 230 && q[1] > 200 && q[1] < 245 && q[2] > 160 && q[2] < 215) ++skin;
      }
    EXPECT_GT(skin, 10);

    // The same frame without the dimmer: the hole shows the game as it is, the
    // rest of the screen was darker.
    system->DisableScreen();
    built.finger->Stop();
    frames(30);
    ASSERT_TRUE(backend.Capture(w, h, lit));
    const engine::Vec3 slot = p.tray->Containers().at(1)->position();
    auto canvasPoint = [&](engine::Vec3 world) {
      const engine::Vec3 v = p.camera->WorldToViewportPoint(world);
      return engine::Vec2{v.x * engine::kCanvasWidth, v.y * engine::kCanvasHeight};
    };
    // Inside the hole beside the slot's shape; outside it, an empty board cell.
    const engine::Vec2 inHole = canvasPoint(slot) + engine::Vec2{-110, 110};
    const engine::Vec2 outside = canvasPoint(p.board->GetPosition({8, 2}));
    EXPECT_NEAR(pixel(dimmed, inHole), pixel(lit, inHole), 12);
    EXPECT_LT(pixel(dimmed, outside) + 20, pixel(lit, outside));
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  zolt::style::Icons::Clear();
}

}  // namespace
