/*
 * Runs the tray: fills the slots with shape objects from a queued preset or the registered
 * factory, watches each occupant until it leaves, and saves and restores the slots. Initialize has
 * to come first, since it builds the slots and stores the managers that instantiation uses. Each
 * slot holds the subscriptions on its occupant, so emptying the slot also ends the watch.
 */
#include "core/tray/ShapeObjectPanel.h"

#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactory.h"
#include "core/tray/ContainerObjectPair.h"
#include "core/tray/ShapeManager.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectBlocks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/save/SaveExceptions.h"

namespace zolt {

using Korvi::Save::SaveArray;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;

ShapeObjectPanel::~ShapeObjectPanel() = default;

void ShapeObjectPanel::Initialize(ShapeManager& shapeManager, BlockManager& blockManager) {
  // Runs before the list is rebuilt, while shapes from an earlier initialisation are still listed
  // and can be destroyed.
  Setup();
  _shapeManager = &shapeManager;
  _blockManager = &blockManager;
  _shapeObjectsLoaded.clear();
  for (engine::Transform* c : containers) {
    Slot s;
    s.container = c;
    _shapeObjectsLoaded.push_back(std::move(s));
  }
  _environment = GameEnvironment::Get(*this);
  if (!_environment) {
    engine::Log::Error("ShapeObjectPanel :: no GameEnvironment above the tray");
    return;
  }
  _environment->Register(*this);
  _environment->Register<IRoundGetter>(_roundCounter);
}

void ShapeObjectPanel::Setup() {
  _roundCounter.LoadedRound.SetValue(0);
  CleanAllContainers();
}

// With a shape given, the slot is emptied only if it still holds that one, so a signal from a
// former occupant cannot clear its successor. Null empties it whatever it holds.
void ShapeObjectPanel::EmptySlot(size_t slot, ShapeObject* only) {
  Slot& s = _shapeObjectsLoaded[slot];
  if (only && s.shape != only) return;
  s.shape = nullptr;
  s.watch.Clear();
}

void ShapeObjectPanel::CleanAllContainers() {
  for (size_t i = 0; i < _shapeObjectsLoaded.size(); ++i) {
    ShapeObject* shape = _shapeObjectsLoaded[i].shape;
    if (!shape) continue;
    // Emptied before the destruction, so the watch is already gone when the object signals its
    // removal.
    EmptySlot(i, nullptr);
    // Hidden at once so its collider cannot be hit before the end of the frame.
    shape->gameObject().SetActive(false);
    engine::Engine::Current()->Destroy(shape->gameObject());
  }
}

bool ShapeObjectPanel::ContainerEmpty() const {
  for (const Slot& s : _shapeObjectsLoaded)
    if (s.shape) return false;
  return true;
}

std::vector<ShapeObject*> ShapeObjectPanel::ShapeObjectsLoaded() const {
  std::vector<ShapeObject*> out;
  // Empty slots are kept as null, so an index in the result is also the slot number.
  for (const Slot& s : _shapeObjectsLoaded) out.push_back(s.shape);
  return out;
}

void ShapeObjectPanel::EnqueuePreset(std::vector<const Shape*> shapes) {
  _shapePresetQueue.push_back(ShapePreset{std::move(shapes)});
}

void ShapeObjectPanel::LoadNewRandomShapes() {
  if (!ContainerEmpty()) return;
  // Raised before the pull, so a rule that reads the round during the deal sees the one being
  // dealt: 1 for the first set after Setup.
  _roundCounter.LoadedRound.SetValue(_roundCounter.LoadedRound.Value() + 1);
  std::vector<const Shape*> shapes;
  // A queued preset replaces the factory pull for one set, first in, first out.
  if (!_shapePresetQueue.empty()) {
    shapes = std::move(_shapePresetQueue.front().Shapes);
    _shapePresetQueue.pop_front();
  } else {
    shapes = _environment->Get<ShapeFactory>().PullShapes(static_cast<int>(_shapeObjectsLoaded.size()));
  }
  SetSizeSum = 0;
  for (const Shape* s : shapes)
    if (s) SetSizeSum += static_cast<int>(s->BlockCoords().size());
  // Surplus shapes are dropped and missing ones leave their slots empty: two shapes for three
  // slots fill slots 0 and 1.
  for (size_t i = 0; i < _shapeObjectsLoaded.size() && i < shapes.size(); ++i) InstantiateShapeObject(shapes[i], i);
  _onNewShapesLoaded.OnNext(engine::Unit{});
}

// A null shape returns before anything is touched, so the slot keeps its occupant. For a real
// shape, a slot number past the end throws from at().
void ShapeObjectPanel::InstantiateShapeObject(const Shape* shape, size_t slot, int colorIndex) {
  if (!shape) return;
  Slot& s = _shapeObjectsLoaded.at(slot);
  // A slot holds one shape: an occupant that is replaced must not stay on screen.
  if (ShapeObject* old = s.shape) {
    EmptySlot(slot, nullptr);
    old->gameObject().SetActive(false);
    engine::Engine::Current()->Destroy(old->gameObject());
  }
  ShapeObject& obj = _shapeManager->GetShapeObject(*s.container);
  // An index out of range, such as the -1 Load passes for a missing colour, keeps the colour drawn
  // by Initialize.
  if (colorIndex >= 0 && colorIndex < obj.BlockCount()) obj.BlockColorIndex = colorIndex;
  if (_shapeColor0Locked && obj.BlockColorIndex == 0) obj.BlockColorIndex = 1;
  // The pool must be set before SetShape, whose notification lays out the blocks at once and
  // throws if it needs one and has no pool.
  if (auto* blocks = obj.gameObject().GetComponentInChildren<ShapeObjectBlocks>(true)) blocks->blockManager = _blockManager;
  obj.SetShape(shape);
  s.shape = &obj;
  ShapeObject* o = &obj;
  // BreakShape sends its null map through this signal too, so a broken shape empties the slot just
  // as a placed one does.
  s.watch.Add(obj.OnSnapped().First().Subscribe(
      [this, slot, o](const std::shared_ptr<const ShapeObject::SnapMap>&) { EmptySlot(slot, o); }));
  // A destroyed occupant leaves its slot too (scene teardown, cleaning).
  s.watch.Add(obj.OnRemovedFromGame().Subscribe([this, slot, o](engine::Unit) {
    // The signal also follows a snap or a break, which the subscription above handles. This one
    // acts only when the object itself is going away.
    if (o->IsDestroyed() || o->gameObject().IsPendingDestroy()) EmptySlot(slot, o);
  }));
}

// An id that yields no shape leaves its slot as it was.
void ShapeObjectPanel::LoadShapes(int shape0, int shape1, int shape2) {
  const int ids[3] = {shape0, shape1, shape2};
  for (size_t i = 0; i < 3 && i < _shapeObjectsLoaded.size(); ++i) InstantiateShapeObject(ShapeCatalog::LoadById(ids[i]), i);
}

void ShapeObjectPanel::LoadSingleShape(int shapeId) {
  // The shape goes into the second slot, so a shorter tray is left alone.
  if (_shapeObjectsLoaded.size() < 2) return;
  InstantiateShapeObject(ShapeCatalog::LoadById(shapeId), 1);
}

// Copies plain values out of the live objects, so CaptureSaveData can build the dictionary later,
// whatever has happened to the tray since.
ShapeObjectPanel::SavedTray ShapeObjectPanel::CaptureTray() const {
  SavedTray t;
  t.loadedRound = int32_t{_roundCounter.LoadedRound.Value()};
  t.shapeIds.reserve(_shapeObjectsLoaded.size());
  for (const Slot& slot : _shapeObjectsLoaded) {
    // Both lists get one entry per slot to stay aligned: a tray with only slot 1 filled by shape 7
    // in colour 2 gives ids -1, 7, -1 and colours -1, 2, -1.
    t.shapeIds.push_back(slot.shape ? slot.shape->Id() : -1);
    t.colorIndices.push_back(slot.shape ? slot.shape->BlockColorIndex : -1);
  }
  return t;
}

SaveDict ShapeObjectPanel::SavedTray::ToDict() const {
  SaveDict d;
  d.Set("loaded_round", SaveValue(loadedRound));
  SaveArray pairs(Korvi::Save::TypeRef::GameClass(ContainerObjectPair::kClassName));
  for (size_t i = 0; i < shapeIds.size(); ++i)
    pairs.Add(SaveValue(ContainerObjectPair{static_cast<int>(i), shapeIds[i]}.ToRecord()));
  d.Set("container_pairs", SaveValue(std::move(pairs)));
  SaveArray colors(Korvi::Save::TypeRef::Of(Korvi::Save::Nrbf::PrimitiveType::Int32));
  for (int c : colorIndices) colors.Add(int32_t{c});
  d.Set(kColorIndicesKey, SaveValue(std::move(colors)));
  return d;
}

SaveDict ShapeObjectPanel::GetSaveData() { return CaptureTray().ToDict(); }

std::shared_ptr<const Korvi::Save::ISaveCapture> ShapeObjectPanel::CaptureSaveData() {
  return Korvi::Save::MakeSaveCapture([tray = CaptureTray()] { return tray.ToDict(); });
}

void ShapeObjectPanel::Load(const SaveDict* saveData) {
  if (!saveData) throw Korvi::Save::InvalidCastException("ShapeObjectPanel: the saved tray is not a dictionary");
  const SaveValue* round = saveData->Find("loaded_round");
  const SaveValue* pairsValue = saveData->Find("container_pairs");
  const SaveArray* pairs = pairsValue ? pairsValue->As<SaveArray>() : nullptr;
  if (!pairs) throw Korvi::Save::InvalidCastException("ShapeObjectPanel: \"container_pairs\" is not an array of pairs");
  // The pairs are all read before the tray changes, so a malformed entry throws with the present
  // round and shapes still in place. Slot numbers are checked later, while filling.
  std::vector<ContainerObjectPair> read;
  for (const SaveValue& item : pairs->items) {
    const SaveRecord* r = item.As<SaveRecord>();
    if (!r) throw Korvi::Save::InvalidCastException("ShapeObjectPanel: a \"container_pairs\" entry is not a pair");
    read.push_back(ContainerObjectPair::FromRecord(*r));
  }
  // Saves of older versions have no colours: theirs are drawn afresh.
  const SaveValue* colorsValue = saveData->Find(kColorIndicesKey);
  const SaveArray* colors = colorsValue ? colorsValue->As<SaveArray>() : nullptr;
  // No list, a list too short for the slot, or an entry of another type gives -1, which leaves the
  // drawn colour.
  auto colorOf = [colors](size_t slot) {
    const int32_t* c = colors && slot < colors->items.size() ? colors->items[slot].As<int32_t>() : nullptr;
    return c ? *c : -1;
  };
  _roundCounter.LoadedRound.SetValue(round ? Korvi::SaveConvert::ToInt32(*round) : 0);
  for (const ContainerObjectPair& p : read) {
    // Marks a slot saved empty. It is passed over, not cleared, so an occupant already there
    // stays.
    if (p.shapeId == -1) continue;
    if (p.containerNumber < 0 || p.containerNumber >= static_cast<int>(_shapeObjectsLoaded.size()))
      throw std::out_of_range("ShapeObjectPanel: saved slot " + std::to_string(p.containerNumber) + " does not exist");
    const auto slot = static_cast<size_t>(p.containerNumber);
    // The colour is looked up by slot number, not by the pair's place in the list, because colours
    // are saved in slot order.
    InstantiateShapeObject(ShapeCatalog::LoadById(p.shapeId), slot, colorOf(slot));
  }
}

}  // namespace zolt
