#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/environment/IResetWithEnvironment.h"
#include "engine/scene/Component.h"
#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveable.h"
#include "skin_model/model/KeyNotFoundException.h"

namespace zolt {

// The registry of one game: its components find each other by type through it,
// and it saves, loads and resets them as one unit under "env_" + the game serial.
class GameEnvironment : public engine::Component, public Korvi::Save::ISaveable, public Korvi::Save::INestedSaveable {
 public:
  // The registry on the component's object or its nearest ancestor, or null.
  static GameEnvironment* Get(const engine::Component& component);

  std::string GameSerial;

  // Registers the instance under exactly T; a second registration of T replaces
  // the object in the same place.
  template <typename T>
  void Register(T& instance) {
    Korvi::Save::ISaveable* saveable = nullptr;
    IResetWithEnvironment* resettable = nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
      saveable = dynamic_cast<Korvi::Save::ISaveable*>(&instance);
      resettable = dynamic_cast<IResetWithEnvironment*>(&instance);
    }
    RegisterEntry(typeid(T), const_cast<void*>(static_cast<const void*>(&instance)), saveable, resettable);
  }

  // The object registered under exactly T; KeyNotFoundException otherwise (no
  // search by base class or interface).
  template <typename T>
  T& Get() const {
    return *static_cast<T*>(Find(typeid(T), typeid(T).name()));
  }
  template <typename T>
  bool Has() const {
    for (auto& e : _objectTable)
      if (e.type == typeid(T)) return true;
    return false;
  }

  void Save();
  // False when the file is missing or damaged (then moved aside).
  bool Load();
  bool HaveSaveFile();
  void ClearSave();
  // Deletes the file and resets every resettable entry in entry order; an error
  // from one stops the rest.
  void Reset();

  std::string Key() const override { return "env_" + GameSerial; }
  Korvi::Save::SaveDict GetSaveData() override { return {}; }
  void Load(const Korvi::Save::SaveDict*) override {}
  std::vector<Korvi::Save::ISaveable*> GetChildren() override { return _saveables; }

 private:
  struct Entry {
    std::type_index type;
    void* object;
    Korvi::Save::ISaveable* saveable;
    IResetWithEnvironment* resettable;
  };
  void RegisterEntry(std::type_index type, void* object, Korvi::Save::ISaveable* saveable,
                     IResetWithEnvironment* resettable);
  void* Find(std::type_index type, const char* name) const;

  std::vector<Entry> _objectTable;
  std::vector<Korvi::Save::ISaveable*> _saveables;
};

}  // namespace zolt
