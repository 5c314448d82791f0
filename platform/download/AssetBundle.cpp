/*
 * Turns a bundle file's JSON text into an object that hands out its assets by path. The parsed
 * document sits behind a shared pointer, so unloading drops only the bundle's own hold on it.
 * After that, lookups find nothing, while LoadAsset throws.
 */
#include "platform/download/AssetBundle.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"

namespace platform {

std::shared_ptr<AssetBundle> AssetBundle::Parse(const std::string& bytes, std::string name) {
  const engine::ContentNode root = engine::ContentLoader::ParseJson(bytes, name);
  const engine::ContentNode assets = root["assets"];
  // Later lookups call at("assets"), which throws when the member is missing, so no bundle is made
  // without this object.
  if (!assets.IsObject()) assets.Fail("the assets are not an object of path -> asset");
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  bundle->doc_ = std::make_shared<const nlohmann::json>(root.json());
  return bundle;
}

bool AssetBundle::Contains(const std::string& path) const {
  return doc_ && doc_->at("assets").contains(path);
}

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  if (doc_)
    for (const auto& [key, value] : doc_->at("assets").items()) paths.push_back(key);
  return paths;
}

engine::ContentNode AssetBundle::LoadAsset(const std::string& path) const {
  if (!doc_) throw engine::ContentError(name_, "", "the bundle was unloaded");
  const engine::ContentNode root(doc_, doc_.get(), name_, "");
  const engine::ContentNode assets = root["assets"];
  if (!assets.Has(path)) assets.Fail("no asset \"" + path + "\" in the bundle");
  return assets[path];
}

}  // namespace platform
