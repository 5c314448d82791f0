#pragma once
#include <memory>
#include <vector>

#include "skin_model/model/SkinInfo.h"

namespace zolt {

// The catalogue of every skin, in the order the boot registers, locks and names them.
class SkinInfoTable {
 public:
  SkinInfoTable() = default;
  explicit SkinInfoTable(std::vector<SkinInfo> infos) : skinInfos(std::move(infos)) {}

  int TotalSkinCount() const { return static_cast<int>(skinInfos.size()); }
  int GetSkinCountInTier(SkinTier tier) const;
  // The entry of the skin with that id, or null.
  const SkinInfo* FindById(int id) const;

  std::vector<SkinInfo> skinInfos;
};

}  // namespace zolt
