/*
 * Keeps the run's skins in one static list that all the methods share.
 */
#include "skin_model/model/SkinManager.h"

#include <algorithm>

namespace zolt {

// The list is created on the first call, so it is ready even for code that runs during static
// initialisation.
std::vector<std::shared_ptr<IntegratedSkin>>& SkinManager::_skins() {
  static std::vector<std::shared_ptr<IntegratedSkin>> skins;
  return skins;
}

void SkinManager::AddSkin(std::shared_ptr<IntegratedSkin> skin) {
  if (!skin) return;
  auto& skins = _skins();
  // Compares pointers, not ids: two objects with the same id would both be kept.
  if (std::find(skins.begin(), skins.end(), skin) == skins.end()) skins.push_back(std::move(skin));
}

const std::vector<std::shared_ptr<IntegratedSkin>>& SkinManager::GetAllSkins() { return _skins(); }

void SkinManager::Clear() { _skins().clear(); }

}  // namespace zolt
