#pragma once
#include <memory>

namespace zolt {

class IntegratedSkin;
class ItemLockManager;
class SkinInfoTable;

// The skin the theme tour is about: the wood skin, else the first skin sold for coins.
std::shared_ptr<IntegratedSkin> ThemeTourSkin(const SkinInfoTable& table);

// Locks are rebuilt at every start, which would lock the tour's skin again after the
// beginner quest lifted its lock in an earlier run; the tour would then point at a
// purchase button that is not there. Lifts it again when that quest is done.
void KeepTourSkinUnlocked(ItemLockManager& locks, const std::shared_ptr<IntegratedSkin>& skin);

}  // namespace zolt
