#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

// The popup templates, each shown under its id. A template builds an object whose
// root carries the UIPopup.
class UIPopupTable {
 public:
  struct Entry {
    std::string id;
    engine::Prefab prefab;
  };

  void Add(std::string id, engine::Prefab prefab) { _popupPrefabs.push_back({std::move(id), std::move(prefab)}); }
  // The first template with that id, or null.
  const engine::Prefab* GetPrefab(const std::string& id) const {
    for (const auto& e : _popupPrefabs)
      if (e.id == id) return &e.prefab;
    return nullptr;
  }
  int PopupCount() const { return static_cast<int>(_popupPrefabs.size()); }

 private:
  std::vector<Entry> _popupPrefabs;
};
