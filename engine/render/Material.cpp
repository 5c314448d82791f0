/*
 * Gives property names process-wide integer ids and folds a material's values into draw commands.
 * Ids come from one mutex-guarded table shared by all materials, so an id means the same property
 * in each of them.
 */
#include "engine/render/Material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
struct PropertyTable {
  std::mutex m;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyTable& Table() {
  static PropertyTable t;
  return t;
}
}  // namespace

int Material::PropertyToID(const std::string& name) {
  auto& t = Table();
  std::lock_guard lock(t.m);
  // The new id is the name's index in names, so both containers must grow together under the lock.
  auto [it, inserted] = t.ids.emplace(name, static_cast<int>(t.names.size()));
  if (inserted) t.names.push_back(name);
  return it->second;
}

const std::string& Material::PropertyName(int id) {
  auto& t = Table();
  std::lock_guard lock(t.m);
  static const std::string none;
  return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<size_t>(id)] : none;
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  if (it != floats_.end()) return it->second;
  // Looked up once, so later calls skip the table's lock.
  static const int saturation = PropertyToID("Saturation");
  return id == saturation ? 1.0f : 0.0f;
}

void Material::ApplyTo(DrawCommand& cmd) const {
  static const int saturation = PropertyToID("Saturation");
  static const int exposure = PropertyToID("_Exposure");
  static const int lighter = PropertyToID("Lighter");
  static const int wither = PropertyToID("Wither");
  float w = Clamp01(GetFloat(wither));
  // Multiplying keeps what the command already had, and unset properties leave it unchanged. With
  // Wither at 1 and the rest at default, saturation is multiplied by 0.3 and exposure by 0.7.
  cmd.saturation *= Clamp01(GetFloat(saturation)) * (1 - 0.7f * w);
  cmd.exposure *= (1 + GetFloat(exposure)) * (1 + GetFloat(lighter)) * (1 - 0.3f * w);
}

}  // namespace engine
