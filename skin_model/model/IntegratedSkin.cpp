/*
 * Manages a skin's block and theme parts, each in a slot filled either by an asset load or by a
 * part handed in directly. Both ways fill the slot first and then call Announce, which sends the
 * part through the subject to observers and to the callbacks Fetch left waiting. Present decides
 * which of the two sources a slot answers from. A load may complete after the skin is gone, so
 * completions check _alive before they touch anything.
 */
#include "skin_model/model/IntegratedSkin.h"

#include <algorithm>

#include "engine/assets/Addressables.h"

namespace zolt {

IntegratedSkin::IntegratedSkin(Definition d)
    : _id(d.id),
      _eventId(std::move(d.eventId)),
      _name(std::move(d.name)),
      _thumbnail(std::move(d.thumbnail)),
      _tier(d.tier),
      localizedNickname(std::move(d.localizedNickname)),
      _blockSkinReference(std::move(d.blockSkinReference)),
      _themeSkinReference(std::move(d.themeSkinReference)) {}

IntegratedSkin::IntegratedSkin(int id, std::string name, SkinTier tier)
    : IntegratedSkin(Definition{id, {}, std::move(name), tier, {}, {}, {}, {}}) {}

template <typename Part>
std::shared_ptr<const Part> IntegratedSkin::Present(const Slot<Part>& slot) {
  // A released load answers null, so the part is absent without being told.
  if (slot.fromHandle) return slot.handle.Shared();
  return slot.part;
}

template <typename Part>
void IntegratedSkin::Announce(Slot<Part>& slot, engine::Subject<std::shared_ptr<const Part>>& subject,
                              std::shared_ptr<const Part> part) {
  // The slot is already filled here, so a listener that fetches the same part again is answered at
  // once instead of waiting.
  subject.OnNext(part);
  // Fetches answered by this announcement have ended.
  std::erase_if(slot.pendingFetches, [](const engine::Subscription& s) { return s.IsDisposed(); });
}

template <typename Part>
void IntegratedSkin::Fetch(Slot<Part>& slot, engine::Subject<std::shared_ptr<const Part>>& subject,
                           std::function<void(const Part&)> callback) {
  if (!callback) return;
  if (auto part = Present(slot)) {
    callback(*part);
    return;
  }
  // First() ends the subscription after one part, so the callback runs once. The slot holds the
  // subscription meanwhile; a failed load announces nothing and leaves it waiting for the next
  // part.
  slot.pendingFetches.push_back(subject.AsObservable().First().Subscribe(
      [cb = std::move(callback)](const std::shared_ptr<const Part>& part) { cb(*part); }));
}

template <typename Part>
engine::AssetHandle<Part> IntegratedSkin::StartLoad(Slot<Part>& slot,
                                                   engine::Subject<std::shared_ptr<const Part>>& subject,
                                                   const std::string& reference) {
  engine::AssetHandle<Part> handle = engine::Addressables::Load<Part>(reference);
  // The completion captures only a weak pointer, so it doesn't prolong the skin's life. slot and
  // subject are references into the skin, which is why the expiry check has to come before any use
  // of them.
  std::weak_ptr<IntegratedSkin*> alive = _alive;
  handle.Completed([alive, &slot, &subject](const engine::AssetHandle<Part>& done) {
    if (alive.expired()) return;
    std::shared_ptr<const Part> part = done.Shared();
    if (!part) return;  // a failed load announces nothing; the asset system logged it
    // Drops a part set directly before, so that the handle is the slot's only source. A failed
    // load has returned by now and leaves the earlier part in place.
    slot.part = nullptr;
    slot.handle = done;
    slot.fromHandle = true;
    Announce(slot, subject, part);
  });
  return handle;
}

std::shared_ptr<const ThemeSkin> IntegratedSkin::Theme() const { return Present(_themeSkin); }
std::shared_ptr<const BlockSkin> IntegratedSkin::Block() const { return Present(_blockSkin); }

engine::AssetHandle<BlockSkin> IntegratedSkin::LoadBlockSkin() {
  return StartLoad(_blockSkin, _onBlockLoaded, _blockSkinReference);
}
engine::AssetHandle<ThemeSkin> IntegratedSkin::LoadThemeSkin() {
  return StartLoad(_themeSkin, _onThemeLoaded, _themeSkinReference);
}

void IntegratedSkin::FetchTheme(std::function<void(const ThemeSkin&)> callback) {
  Fetch(_themeSkin, _onThemeLoaded, std::move(callback));
}
void IntegratedSkin::FetchBlock(std::function<void(const BlockSkin&)> callback) {
  Fetch(_blockSkin, _onBlockLoaded, std::move(callback));
}

void IntegratedSkin::SetTheme(std::shared_ptr<const ThemeSkin> theme) {
  // The handle and its flag are cleared because Present would otherwise go on answering from the
  // load. A load still running is not stopped: when it completes, its part replaces this one.
  _themeSkin.handle = {};
  _themeSkin.fromHandle = false;
  _themeSkin.part = theme;
  // Null is not announced, so waiting fetches stay queued until a real part comes.
  if (theme) Announce(_themeSkin, _onThemeLoaded, theme);
}

void IntegratedSkin::SetBlock(std::shared_ptr<const BlockSkin> block) {
  _blockSkin.handle = {};
  _blockSkin.fromHandle = false;
  _blockSkin.part = block;
  if (block) Announce(_blockSkin, _onBlockLoaded, block);
}

}  // namespace zolt
