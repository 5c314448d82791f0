#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

// Reads skin files (content/skins/<name>.json) and the skin catalogue
// (content/skins/skin_info_table.json). Errors are engine::ContentError naming the
// file and field.
class SkinContentLoader {
 public:
  static constexpr const char* kDefaultSkin = "skins/default.json";
  static constexpr const char* kInfoTable = "skins/skin_info_table.json";

  // The skin record with both parts already set.
  static std::shared_ptr<IntegratedSkin> Load(const std::string& relativePath = kDefaultSkin);
  static std::shared_ptr<IntegratedSkin> FromDocument(const engine::ContentNode& doc);

  // The record alone; its parts load through the asset system from the keys
  // source + "#block" and source + "#theme" (source: the file's content path). Every part is checked here, so a bad skin
  // file fails now rather than when the skin is first shown.
  static std::shared_ptr<IntegratedSkin> RecordFromDocument(const engine::ContentNode& doc, const std::string& source);
  static std::shared_ptr<BlockSkin> ReadBlockSkin(const engine::ContentNode& doc);
  static std::shared_ptr<ThemeSkin> ReadThemeSkin(const engine::ContentNode& doc);

  // The catalogue, in file order, with every skin file it names. Ids and event ids
  // must be unique.
  static SkinInfoTable LoadInfoTable(const std::string& relativePath = kInfoTable);
  static SkinInfoTable InfoTableFromDocument(const engine::ContentNode& doc,
                                             const std::function<engine::ContentNode(const std::string&)>& openSkin);

  // The skins of the catalogue's "defaultSkins" ids, in order (the first is the
  // default skin): at least one, each in the table.
  static std::vector<std::shared_ptr<IntegratedSkin>> DefaultSkinsFromDocument(const engine::ContentNode& doc,
                                                                               const SkinInfoTable& table);
  static std::vector<std::shared_ptr<IntegratedSkin>> LoadDefaultSkins(const SkinInfoTable& table,
                                                                       const std::string& relativePath = kInfoTable);

  // Registers the part keys of every skin of the table with the running engine's
  // asset system (each load reads its skin file again).
  static void RegisterParts(const SkinInfoTable& table);
};

}  // namespace zolt
