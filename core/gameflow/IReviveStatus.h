#pragma once

namespace zolt {

// What the game result reads of a game's revive, which lives above the core: the
// revive registers itself under this in the game's registry.
class IReviveStatus {
 public:
  virtual ~IReviveStatus() = default;
  virtual bool Revived() const = 0;
};

}  // namespace zolt
