/*
 * Assembles the objects of a board scene in code: prefabs for blocks, cells, shapes and markers,
 * and a rig that places them under one root. BuildRig hands the block, cell and shape prefabs to
 * the components that use them, and returns plain pointers to the parts so that the caller can
 * initialize them. Skin and sound loading catch their exceptions and log them, so a scene can
 * still be built without that content. The board size and the shape catalogue have to be set
 * before BuildRig runs, as it reads both.
 */
#include "core/scene/BoardPrefabs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/BackgroundAdapter.h"
#include "core/board/BackgroundLoader.h"
#include "core/board/BlockBlinker.h"
#include "core/board/BlockCell.h"
#include "core/board/BlockCellCounter.h"
#include "core/board/BlockCellRenderer.h"
#include "core/board/BlockCellSoundPlayer.h"
#include "core/board/BlockDesaturator.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/placing/GameBoardBufferVisualizer.h"
#include "core/placing/IndicatorScaleTweener.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlaceSoundPlayer.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/placing/ShapePlacingVibrationController.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "core/scoring/LineClearSoundPlayer.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeCollider.h"
#include "core/tray/ShapeManager.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectBlocks.h"
#include "core/tray/ShapeObjectPanel.h"
#include "core/tray/ShapeObjectPanelSoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/audio/AudioClipObjectPlayer.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

// The builder lambda keeps the raw equipment pointer and runs at each instantiation, so the
// equipment must outlive the prefab and whoever holds it. The same goes for Cell and ShapeObject.
engine::Prefab BoardPrefabs::Block(const Equipment* equipment) {
  return engine::Prefab("Block", [equipment](engine::GameObject& go) {
    auto& sprite = go.AddChild("Sprite").AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Block(engine::Color(0.9f, 0.9f, 0.9f)));
    sprite.SetSortingLayerName("BlockInShape");
    // Added before the renderer, desaturator and counter, which all take a reference to it.
    auto& block = go.AddComponent<BlockObject>();
    auto& renderer = go.AddComponent<BlockRenderer>(block, sprite, equipment);
    go.AddComponent<BlockDesaturator>(block, sprite, BlockDesaturator::SharedDesaturateMaterial(), nullptr);
    auto& glow = go.AddChild("Blinker").AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Block(engine::Color::White()));
    // Starts fully transparent; otherwise the white glow sprite would cover the block from the
    // moment it is created.
    glow.SetColor(engine::Color::White().WithAlpha(0));
    glow.SetSortingLayerName("Effect");
    block.SetBlockBlinker(&glow.gameObject().AddComponent<BlockBlinker>(glow, sprite.transform(), renderer));
    go.AddChild("Counter").AddComponent<BlockCellCounter>(block);
  });
}

engine::Prefab BoardPrefabs::Cell(const Equipment* equipment) {
  return engine::Prefab("Cell", [equipment](engine::GameObject& go) {
    auto& cell = go.AddComponent<BlockCell>();
    engine::GameObject& look = go.AddChild("CellRenderer");
    auto& sprite = look.AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Cell(engine::Color(0.14f, 0.17f, 0.27f)));
    sprite.SetSortingLayerName("Cell");
    look.AddComponent<BlockCellRenderer>(cell, sprite, equipment);
  });
}

engine::Prefab BoardPrefabs::ShapeObject(const Equipment* equipment) {
  return engine::Prefab("ShapeObject", [equipment](engine::GameObject& go) {
    go.transform().SetLocalScale({kTrayScale, kTrayScale, kTrayScale});
    // The size is in the shape's local units: 5 scaled by 0.7 covers 3.5 units in the tray, just
    // under the slot spacing of 3.7, so neighbouring colliders do not overlap.
    auto& collider = go.AddComponent<ShapeCollider>(engine::Vec2{kSlotSize, kSlotSize});
    // The namespace is needed here: inside BoardPrefabs the bare name ShapeObject finds the prefab
    // function, not the component.
    auto& shape = go.AddComponent<zolt::ShapeObject>(collider, equipment);
    go.AddChild("Blocks").AddComponent<ShapeObjectBlocks>(shape);
  });
}

// BuildRig looks up the UniquePlaceIndicatorSingle on the marker's root object, so that component
// has to stay there and not on a child.
engine::Prefab BoardPrefabs::Marker() {
  return engine::Prefab("Marker", [](engine::GameObject& go) {
    auto& sprite = go.AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::SoftCircle());
    sprite.SetColor(engine::Color(1, 1, 1, 0.85f));
    sprite.SetSortingLayerName("Effect");
    go.AddComponent<UniquePlaceIndicatorSingle>();
    go.AddComponent<IndicatorScaleTweener>();
  });
}

const Equipment* BoardPrefabs::DefaultEquipment() {
  // Built on the first call and shared by later ones. The exception is caught inside the
  // initializer, so a failed load still counts as done: it is not tried again, and callers get
  // equipment with no skin equipped rather than null.
  static const std::unique_ptr<Equipment> equipment = [] {
    auto e = std::make_unique<Equipment>();
    e->AddSlotTypeConstraint<IntegratedSkin>("skin");
    try {
      e->EquipItem("skin", SkinContentLoader::Load());
    } catch (const std::exception& ex) {
      engine::Log::Error("BoardPrefabs :: the default skin did not load: {0}", ex.what());
    }
    return e;
  }();
  return equipment.get();
}

// Failures are caught for each id separately, so one bad clip silences only itself and the rest of
// the rig is still built.
Korvi::AudioClipObject BoardPrefabs::Sound(const std::string& id) {
  try {
    return Korvi::AudioClipLibrary::Default().Get(id);
  } catch (const std::exception& ex) {
    // The app loads the library at boot and stops on a bad file; a bare test scene
    // plays silence instead.
    engine::Log::Error("BoardPrefabs :: the sound {0} did not load: {1}", id, ex.what());
    Korvi::AudioClipObject none;
    none.audioMixerGroup = "SFX";
    return none;
  }
}

// Stretches a plain white sprite to the given size and tints it, so the colour shows as passed in.
// The position is the parent's origin; what it covers depends on the sorting layer.
void BoardPrefabs::Backdrop(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Color color,
                            const char* layer) {
  auto& r = parent.AddChild(name).AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::White());
  r.SetSize(size);
  r.SetColor(color);
  r.SetSortingLayerName(layer);
}

size_t BoardPrefabs::LargestShapeBlocks() {
  // Starting at 1 keeps the result usable with an empty catalogue. Shapes of 3, 9 and 4 blocks
  // give 9.
  size_t n = 1;
  for (const Shape* s : ShapeCatalog::All()) n = std::max(n, s->BlockCoords().size());
  return n;
}

// The returned pointers refer to components owned by objects under root, so the rig must not be
// used after root is destroyed. The parts are created here but not initialized.
BoardRig BoardPrefabs::BuildRig(engine::GameObject& root, const Equipment* equipment) {
  BoardRig rig;
  engine::GameObject& cam = root.AddChild("Camera");
  rig.camera = &cam.AddComponent<engine::Camera>();
  rig.camera->orthographicSize = kCameraSize;

  Backdrop(root, "Background", {40, 40}, engine::Color(0.07f, 0.08f, 0.14f), "Background");

  engine::GameObject& boardGo = root.AddChild("Board");
  boardGo.transform().SetLocalPosition({0, kBoardY, 0});
  // Half a unit more than the grid in each direction: a 10 by 10 board gets a 10.5 by 10.5 frame,
  // a border of 0.25 on every side.
  Backdrop(boardGo, "Frame", {GameBoard::COL + 0.5f, GameBoard::ROW + 0.5f}, engine::Color(0.05f, 0.06f, 0.1f), "Board");
  engine::GameObject& cells = boardGo.AddChild("Cells");
  engine::Transform& boardTop = boardGo.AddChild("BoardTop").transform();
  // The anchors mark the grid's edges, not the frame's: with 10 rows they sit at 5 and -5 around
  // the board's centre.
  boardTop.SetLocalPosition({0, GameBoard::ROW * 0.5f, 0});
  engine::Transform& boardBottom = boardGo.AddChild("BoardBottom").transform();
  boardBottom.SetLocalPosition({0, -GameBoard::ROW * 0.5f, 0});
  // Created before the background loader, which receives this pointer in its constructor.
  rig.backgroundAdapter = &boardGo.AddComponent<BackgroundAdapter>(&boardTop, &boardBottom, nullptr);
  root.AddChild("SkinBackground").AddComponent<BackgroundLoader>(equipment, rig.backgroundAdapter);
  rig.board = &boardGo.AddComponent<GameBoardObject>(cells.transform(), Cell(equipment));

  rig.blocks = &root.AddChild("BlockManager").AddComponent<BlockManager>(Block(equipment));
  rig.shapes = &root.AddChild("ShapeManager").AddComponent<ShapeManager>(ShapeObject(equipment));

  engine::GameObject& trayGo = root.AddChild("Tray");
  trayGo.transform().SetLocalPosition({0, kTrayY, 0});
  std::vector<engine::Transform*> slots;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& slot = trayGo.AddChild("Slot" + std::to_string(i));
    // Centres the row on the middle slot: indices 0, 1 and 2 land at -3.7, 0 and 3.7.
    slot.transform().SetLocalPosition({(static_cast<float>(i) - 1) * kSlotSpacing, 0, 0});
    slots.push_back(&slot.transform());
  }
  rig.tray = &trayGo.AddComponent<ShapeObjectPanel>(slots);
  trayGo.AddComponent<engine::AudioSource>();
  trayGo.AddComponent<Korvi::AudioClipObjectPlayer>();
  trayGo.AddComponent<ShapeObjectPanelSoundPlayer>(*rig.tray, Sound("deal"));

  engine::GameObject& placer = root.AddChild("Placer");
  rig.handler = &placer.AddComponent<ShapePlacingHandler>();
  placer.AddComponent<ShapePlacingVibrationController>();
  // Has to exist before the visualizer and the place sound player below, which are both
  // constructed with it.
  rig.input = &placer.AddComponent<ShapePlacerInput>(rig.camera);
  rig.visualizer = &placer.AddComponent<GameBoardBufferVisualizer>(rig.input);
  rig.monitor = &placer.AddComponent<ProgressMonitor>();
  rig.uniqueIndicator = &placer.AddComponent<UniquePlaceIndicator>();
  placer.AddComponent<ShapePlaceSoundPlayer>(*rig.input, Sound("shape_fit"), Sound("shape_failed"));
  placer.AddComponent<LineClearSoundPlayer>(
      std::vector<Korvi::AudioClipObject>{Sound("line_clear_single_a"), Sound("line_clear_single_b")},
      std::vector<Korvi::AudioClipObject>{Sound("line_clear_double")},
      std::vector<Korvi::AudioClipObject>{Sound("line_clear_triple")});

  engine::GameObject& markers = root.AddChild("Indicators");
  std::vector<UniquePlaceIndicatorSingle*> singles;
  // One marker for each block of the largest shape, so a hint for any catalogue shape has enough
  // of them.
  const size_t n = LargestShapeBlocks();
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject& m = engine::Engine::Current()->Instantiate(Marker(), &markers.transform());
    singles.push_back(m.GetComponent<UniquePlaceIndicatorSingle>());
    // Markers start hidden, so none shows at the origin before there is a hint to give.
    m.SetActive(false);
  }
  // Added after the loop because its constructor takes the filled list.
  rig.indicator = &markers.AddComponent<ShapePlaceIndicator>(singles);

  return rig;
}

}  // namespace zolt
