#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GamePlacementStack.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/scene/BoardPlayground.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "skin_model/loading/SkinContentLoader.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};

// The playground on the offscreen desktop backend at 540 x 960 (half the canvas),
// with the pointer scripted through a shadow input that replaces the window's.
class BoardShot : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    dir_ = std::filesystem::temp_directory_path() / ("zolt_coreshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 11, false}, o);
    ASSERT_TRUE(backend_->ok());
    Engine& e = backend_->engine();
    e.AddHook(Engine::Phase::Input, [this, &e] {
      shadow_.BeginFrame(script_);
      e.input() = shadow_;
    });
    zolt::BoardPlayground::Register(e);
    e.LoadScene(zolt::BoardPlayground::kSceneName);
    Frames(2);
    p = zolt::BoardPlayground::Find(e)->parts();
  }
  void TearDown() override {
    backend_.reset();
    zolt::GamePlacementStack::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) backend_->Frame(1.0 / 60);
  }
  Vec2 Screen(Vec3 world) const { return p.camera->WorldToScreenPoint(world).xy(); }
  Rgb At(Vec2 canvas) const {
    const int x = static_cast<int>(canvas.x * 0.5f), y = static_cast<int>((1920 - canvas.y) * 0.5f);
    const uint8_t* px = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
    return {px[0], px[1], px[2]};
  }
  static bool Near(Rgb a, Rgb b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  // The centre pixel of a skin block sprite.
  static Rgb SpriteCentre(const std::shared_ptr<const Sprite>& s) {
    const Texture& t = *s->texture;
    const uint8_t* px = &t.rgba[(static_cast<size_t>(t.height / 2) * static_cast<size_t>(t.width) +
                                 static_cast<size_t>(t.width / 2)) * 4];
    return {px[0], px[1], px[2]};
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> backend_;
  InputFrame script_;
  Input shadow_;
  zolt::BoardPlayground::Parts p;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> pixels_;
};

TEST_F(BoardShot, MidDragShowsShadedCellsAndTheLineInTheShapesColour) {
  // Row 9 full but for its first cell, in the skin's green (index 3).
  zolt::GameBoardSaveData data;
  for (int x = 1; x < 10; ++x) data.cellData->push_back({{x, 9}, 0, 3, false, false});
  p.board->LoadSaveData(data);
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(1, 12, 4);
  Frames(30);
  zolt::ShapeObject* single = p.tray->ShapeObjectsLoaded()[0];
  single->BlockColorIndex = 0;  // red, far from the row's green
  single->SetShape(&single->GetShape());
  Frames(5);

  // Press, move to pick up, then bring the pivot block over cell (0, 9), a little
  // up and right of its centre so that the shaded cell shows beside the block.
  const Vec2 start = Screen(single->transform().position());
  script_.pointerHeld = true;
  script_.pointerPosition = start;
  Frames(1);
  script_.pointerPosition = start + Vec2{0, 40};
  Frames(1);
  ASSERT_EQ(p.input->CurrentShapeObject(), single);
  const Vec3 cell = p.board->GetPosition({0, 9});
  const Vec3 finger = cell + Vec3{0.3f, 0.3f - zolt::ShapePlacerInput::kFloatAboveFinger, 0};
  script_.pointerPosition = Screen(finger);
  Frames(45);
  ASSERT_EQ(p.input->Pivot().Value(), (Vec2Int{0, 9}));
  ASSERT_TRUE(p.input->IsPlaceable());

  ASSERT_TRUE(backend_->Capture(w_, h_, pixels_));
  ASSERT_EQ(w_, 540);
  ASSERT_EQ(h_, 960);
  const auto out = std::filesystem::temp_directory_path() / "zolt_board_middrag.png";
  backend_->SaveScreenshot(out.string());

  auto skin = zolt::SkinContentLoader::Load();
  Rgb shaded{}, normal{};
  Color c;
  ASSERT_TRUE(Color::FromHex("#46527E", c));
  shaded = {ProceduralSprites::ToByte(c.r), ProceduralSprites::ToByte(c.g), ProceduralSprites::ToByte(c.b)};
  ASSERT_TRUE(Color::FromHex("#232A44", c));
  normal = {ProceduralSprites::ToByte(c.r), ProceduralSprites::ToByte(c.g), ProceduralSprites::ToByte(c.b)};

  // The shaded cell, beside the floating block.
  const Rgb under = At(Screen(cell + Vec3{-0.3f, -0.3f, 0}));
  EXPECT_TRUE(Near(under, shaded, 14)) << under.r << "," << under.g << "," << under.b;
  // A free cell elsewhere keeps the normal look.
  const Rgb free = At(Screen(p.board->GetPosition({5, 4}) + Vec3{-0.3f, -0.3f, 0}));
  EXPECT_TRUE(Near(free, normal, 14)) << free.r << "," << free.g << "," << free.b;

  // The row's blocks preview in the dragged shape's red instead of their green.
  const Rgb red = SpriteCentre(skin->Block()->GetBlockSprite(0));
  const Rgb green = SpriteCentre(skin->Block()->GetBlockSprite(3));
  const Rgb rowBlock = At(Screen(p.board->GetPosition({5, 9})));
  EXPECT_TRUE(Near(rowBlock, red, 16)) << rowBlock.r << "," << rowBlock.g << "," << rowBlock.b;
  EXPECT_FALSE(Near(rowBlock, green, 40));

  // Dropped: the row clears at once and the cell is no longer shaded.
  script_.pointerHeld = false;
  Frames(30);
  ASSERT_TRUE(backend_->Capture(w_, h_, pixels_));
  const Rgb after = At(Screen(p.board->GetPosition({5, 9})));
  EXPECT_TRUE(Near(after, normal, 14)) << after.r << "," << after.g << "," << after.b;
}

}  // namespace
