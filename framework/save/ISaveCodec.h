#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/save/nrbf/Result.h"
#include "framework/save/nrbf/SaveDict.h"

namespace Korvi::Save {

// Turns a save dictionary into file bytes and back. Encode runs on the writer
// thread, so implementations keep no mutable state.
class ISaveCodec {
 public:
  virtual ~ISaveCodec() = default;
  virtual Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const = 0;
  // An error for a damaged stream; any readable root otherwise.
  virtual Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> bytes) const = 0;

  // The binary-formatter stream the save files hold.
  static std::shared_ptr<const ISaveCodec> Default();
};

}  // namespace Korvi::Save
