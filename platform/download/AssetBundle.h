#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"

namespace platform {

// A downloaded bundle of data assets, each under its path. The file is JSON:
//   {"assets": {"Assets/Some Folder/Some Data.asset": { ...the asset... }}}
// Parse checks the frame; each asset's own reader checks the asset, and its
// errors name the bundle and the field (engine::ContentError).
class AssetBundle {
 public:
  // Throws engine::ContentError naming `name` for bytes that are no bundle.
  static std::shared_ptr<AssetBundle> Parse(const std::string& bytes, std::string name);

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return doc_ != nullptr; }
  bool Contains(const std::string& path) const;
  std::vector<std::string> AssetPaths() const;
  // The asset at path; ContentError when it is missing or the bundle was unloaded.
  // The node keeps the document alive on its own.
  engine::ContentNode LoadAsset(const std::string& path) const;
  // Drops the bundle's data; assets already loaded stay valid.
  void Unload() { doc_.reset(); }

 private:
  std::string name_;
  std::shared_ptr<const nlohmann::json> doc_;
};

}  // namespace platform
