#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// A material's float properties, looked up by name or by the id PropertyToID gives.
// The backend understands these names (unknown ones are kept but do nothing):
//   "Saturation"  0 grey .. 1 full colour (default 1)
//   "_Exposure"   added brightness, 0 normal, 1 twice as bright (default 0)
//   "Lighter"     the same as "_Exposure" for the plant pictures (default 0)
//   "Wither"      0 fresh .. 1 withered: dims and greys the picture (default 0)
// Sprites share a material until one asks for its own copy (Instance()).
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);

  const std::string& name() const { return name_; }
  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(const std::string& name, float value) { SetFloat(PropertyToID(name), value); }
  // The property's value, or its default when it was never set.
  float GetFloat(int id) const;
  float GetFloat(const std::string& name) const { return GetFloat(PropertyToID(name)); }
  bool HasProperty(int id) const { return floats_.count(id) > 0; }

  // A copy with the same values, for one renderer to change alone.
  std::shared_ptr<Material> Instance() const { return std::make_shared<Material>(*this); }

  // Folds the properties into a draw command's saturation and exposure.
  void ApplyTo(DrawCommand& cmd) const;

 private:
  std::string name_;
  std::map<int, float> floats_;
};

}  // namespace engine
