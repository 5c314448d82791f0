/*
 * Connects the codec interface to the NRBF writer and reader through a class without fields, whose
 * methods forward straight to them.
 */
#include "framework/save/ISaveCodec.h"

#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

namespace Korvi::Save {

namespace {
class NrbfCodec final : public ISaveCodec {
 public:
  Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
    return Nrbf::NrbfWriter::Encode(root);
  }
  Nrbf::Result<SaveValue> Decode(std::span<const std::uint8_t> bytes) const override {
    return Nrbf::NrbfReader::Decode(bytes);
  }
};
}  // namespace

std::shared_ptr<const ISaveCodec> ISaveCodec::Default() {
  // Created on the first call and shared by later ones.
  static const auto codec = std::make_shared<const NrbfCodec>();
  return codec;
}

}  // namespace Korvi::Save
