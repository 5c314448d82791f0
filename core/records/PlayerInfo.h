#pragma once
#include <memory>
#include <string>

#include "engine/reactive/Event.h"
#include "framework/save/ISaveable.h"

namespace zolt {

// The player's display name. One instance, made and loaded on first use.
class PlayerInfo : public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kDefaultName = "GUESTZOLT";

  static PlayerInfo& Instance();
  // Forgets the instance, as a new run would (tests).
  static void ResetInstance();

  // An empty name gives "Player_" and five random digits.
  void Initialize(const std::string& defaultName = {});
  void ChangeName(const std::string& name);

  const std::string& Name() const { return _name; }
  bool Initialized() const { return _initialized; }
  engine::Event<const std::string&> OnNameChanged;

  std::string Key() const override { return "player_info"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  std::string _name = kDefaultName;
  bool _initialized = false;
};

}  // namespace zolt
