#pragma once

namespace zolt {

// The coin blocks of the current game, as the game result records them; registered
// in the game's registry by the coin-block manager when the mode has coin blocks.
class ICoinBlockCounter {
 public:
  virtual ~ICoinBlockCounter() = default;
  virtual int GeneratedCount() const = 0;
  virtual int RemovedCount() const = 0;
  virtual int JustRemovedCount() const = 0;
};

}  // namespace zolt
