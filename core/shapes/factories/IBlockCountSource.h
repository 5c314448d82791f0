#pragma once

namespace zolt {

// The number of blocks on a board. The rules read it from the game's registry:
// this interface when something is registered under it, else the block manager.
class IBlockCountSource {
 public:
  virtual ~IBlockCountSource() = default;
  virtual int BlockOnBoardCount() const = 0;
};

}  // namespace zolt
