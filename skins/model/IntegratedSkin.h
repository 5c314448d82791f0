#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "skins/model/BlockSkin.h"
#include "skins/model/EquippableItem.h"
#include "skins/model/ThemeSkin.h"

namespace zolt {

enum class SkinTier { Normal = 0, Special = 1, Premium = 2 };

// A skin: an item the player owns at most once, with its block and theme parts
// once they have loaded.
class IntegratedSkin : public EquippableItem {
 public:
  IntegratedSkin(int id, std::string name, SkinTier tier) : id_(id), name_(std::move(name)), tier_(tier) {}

  int Id() const override { return id_; }
  std::string Name() const override { return name_; }
  int Max() const { return 1; }
  SkinTier Tier() const { return tier_; }
  std::shared_ptr<const engine::Sprite> Thumbnail() const { return thumbnail_; }
  void SetThumbnail(std::shared_ptr<const engine::Sprite> s) { thumbnail_ = std::move(s); }

  std::shared_ptr<const ThemeSkin> Theme() const { return theme_; }
  std::shared_ptr<const BlockSkin> Block() const { return block_; }

  // At once when loaded, otherwise once, with the first part a later load announces.
  void FetchTheme(std::function<void(const ThemeSkin&)> callback);
  void FetchBlock(std::function<void(const BlockSkin&)> callback);

  // Called by the skin loading when a part has loaded; null unloads it.
  void SetTheme(std::shared_ptr<const ThemeSkin> theme);
  void SetBlock(std::shared_ptr<const BlockSkin> block);

 private:
  int id_;
  std::string name_;
  SkinTier tier_;
  std::shared_ptr<const engine::Sprite> thumbnail_;
  std::shared_ptr<const ThemeSkin> theme_;
  std::shared_ptr<const BlockSkin> block_;
  std::vector<std::function<void(const ThemeSkin&)>> waitingTheme_;
  std::vector<std::function<void(const BlockSkin&)>> waitingBlock_;
};

}  // namespace zolt
