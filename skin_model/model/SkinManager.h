#pragma once
#include <memory>
#include <vector>

#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

// Every skin of the run, each once, in the order they were added.
class SkinManager {
 public:
  // Adding a skin already present changes nothing.
  static void AddSkin(std::shared_ptr<IntegratedSkin> skin);
  static const std::vector<std::shared_ptr<IntegratedSkin>>& GetAllSkins();
  // Forgets every skin (a new run in tests).
  static void Clear();

 private:
  static std::vector<std::shared_ptr<IntegratedSkin>>& _skins();
};

}  // namespace zolt
