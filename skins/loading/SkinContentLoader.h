#pragma once
#include <memory>
#include <string>

#include "engine/assets/ContentNode.h"
#include "skins/model/IntegratedSkin.h"

namespace zolt {

// Reads a skin file (content/skins/<name>.json): the skin record with its block
// and theme parts loaded. Errors are engine::ContentError naming the file and field.
class SkinContentLoader {
 public:
  static std::shared_ptr<IntegratedSkin> Load(const std::string& relativePath = "skins/default.json");
  static std::shared_ptr<IntegratedSkin> FromDocument(const engine::ContentNode& doc);
};

}  // namespace zolt
