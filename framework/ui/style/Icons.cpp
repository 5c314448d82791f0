#include "framework/ui/style/Icons.h"

#include <exception>
#include <map>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/ContentNode.h"
#include "engine/assets/SpriteAssets.h"
#include "engine/core/Log.h"
#include "engine/render/ProceduralSprites.h"

namespace zolt::style {

namespace {
std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>& Table() {
  static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> t;
  return t;
}
// Whether the shipped list was read (or tried) since the last Clear.
bool g_loaded = false;
}  // namespace

void Icons::Load(const std::string& file) { FromContent(engine::ContentLoader::LoadJson(file)); }

void Icons::FromContent(const engine::ContentNode& root) {
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded;
  engine::ContentNode list = root["icons"];
  if (!list.IsArray()) list.Fail("expected an array");
  for (const engine::ContentNode& entry : list.Elements()) {
    const std::string name = entry["name"].AsString();
    if (name.empty()) entry["name"].Fail("expected a non-empty name");
    if (loaded.count(name)) entry["name"].Fail("duplicate icon \"" + name + "\"");
    const std::string path = entry["image"].AsString();
    auto sprite = engine::SpriteAssets::Load(path);
    if (!sprite) entry["image"].Fail("\"" + path + "\" is missing or not a PNG");
    loaded.emplace(name, std::const_pointer_cast<engine::Sprite>(sprite));
  }
  // All or nothing: a bad list leaves the icons as they were.
  Table() = std::move(loaded);
  g_loaded = true;
}

void Icons::Clear() {
  Table().clear();
  g_loaded = false;
}

std::shared_ptr<engine::Sprite> Icons::Get(std::string_view name) {
  // Screens built without the app's start (tools, pictures in tests) read the
  // shipped list on first use; a bad list is then logged, not thrown.
  if (!g_loaded) {
    g_loaded = true;
    try {
      Load();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }
  auto& t = Table();
  if (auto it = t.find(name); it != t.end()) return it->second;
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc());
}

bool Icons::Has(std::string_view name) { return Table().count(name) > 0; }

}  // namespace zolt::style
