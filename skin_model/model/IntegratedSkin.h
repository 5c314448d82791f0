#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "skin_model/model/BlockSkin.h"
#include "skin_model/model/ITesselSkinItem.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

enum class SkinTier { Normal = 0, Special = 1, Premium = 2 };

// A skin: an item the player owns at most once, always in memory, whose two heavy
// parts (blocks and theme) load on demand and are announced as each load completes.
class IntegratedSkin : public ITesselSkinItem {
 public:
  struct Definition {
    int id = 0;
    std::string eventId;
    std::string name;
    SkinTier tier = SkinTier::Normal;
    // Key of the display name in the text tables.
    std::string localizedNickname;
    // Addressable keys of the two parts.
    std::string blockSkinReference;
    std::string themeSkinReference;
    std::shared_ptr<const engine::Sprite> thumbnail;
  };

  explicit IntegratedSkin(Definition d);
  IntegratedSkin(int id, std::string name, SkinTier tier);
  IntegratedSkin(const IntegratedSkin&) = delete;
  IntegratedSkin& operator=(const IntegratedSkin&) = delete;

  const std::string& EventId() const override { return _eventId; }
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return _thumbnail; }
  int Id() const override { return _id; }
  int Max() const override { return 1; }
  const std::string& Name() const override { return _name; }
  SkinTier Tier() const { return _tier; }
  const std::string& LocalizedNickname() const { return localizedNickname; }
  const std::string& BlockSkinReference() const { return _blockSkinReference; }
  const std::string& ThemeSkinReference() const { return _themeSkinReference; }
  void SetThumbnail(std::shared_ptr<const engine::Sprite> s) { _thumbnail = std::move(s); }

  // The loaded parts, or null while absent (never loaded, or released).
  std::shared_ptr<const ThemeSkin> Theme() const;
  std::shared_ptr<const BlockSkin> Block() const;

  // Every part whose load completes, as it completes.
  engine::Observable<std::shared_ptr<const ThemeSkin>> OnThemeLoaded() const { return _onThemeLoaded; }
  engine::Observable<std::shared_ptr<const BlockSkin>> OnBlockLoaded() const { return _onBlockLoaded; }

  // Starts an addressable load of the part; when it completes the part is set and
  // announced. The part counts as present until that load is released.
  engine::AssetHandle<BlockSkin> LoadBlockSkin();
  engine::AssetHandle<ThemeSkin> LoadThemeSkin();

  // At once when the part is present, otherwise once, with the next part announced.
  void FetchTheme(std::function<void(const ThemeSkin&)> callback);
  void FetchBlock(std::function<void(const BlockSkin&)> callback);

  // A part made without the asset system (content read at once, tests): set and
  // announced like a completed load; null makes it absent.
  void SetTheme(std::shared_ptr<const ThemeSkin> theme);
  void SetBlock(std::shared_ptr<const BlockSkin> block);

 private:
  template <typename Part>
  struct Slot {
    std::shared_ptr<const Part> part;
    // The load that gave the part; once released the part is absent again.
    engine::AssetHandle<Part> handle;
    bool fromHandle = false;
    std::vector<engine::Subscription> pendingFetches;
  };
  template <typename Part>
  static std::shared_ptr<const Part> Present(const Slot<Part>& slot);
  template <typename Part>
  static void Announce(Slot<Part>& slot, engine::Subject<std::shared_ptr<const Part>>& subject,
                       std::shared_ptr<const Part> part);
  template <typename Part>
  static void Fetch(Slot<Part>& slot, engine::Subject<std::shared_ptr<const Part>>& subject,
                    std::function<void(const Part&)> callback);
  template <typename Part>
  engine::AssetHandle<Part> StartLoad(Slot<Part>& slot, engine::Subject<std::shared_ptr<const Part>>& subject,
                                      const std::string& reference);

  engine::Subject<std::shared_ptr<const ThemeSkin>> _onThemeLoaded;
  engine::Subject<std::shared_ptr<const BlockSkin>> _onBlockLoaded;
  int _id;
  std::string _eventId;
  std::string _name;
  std::shared_ptr<const engine::Sprite> _thumbnail;
  SkinTier _tier;
  std::string localizedNickname;
  std::string _blockSkinReference;
  std::string _themeSkinReference;
  Slot<BlockSkin> _blockSkin;
  Slot<ThemeSkin> _themeSkin;
  // Load completions reach the record only while it lives.
  std::shared_ptr<IntegratedSkin*> _alive = std::make_shared<IntegratedSkin*>(this);
};

}  // namespace zolt
