#pragma once
#include <map>
#include <string>

#include "engine/assets/ContentNode.h"

namespace engine {

// The texts of one locale: key to pattern, read from a JSON object whose members
// are the keys ({"hud_game_over": "GAME OVER\n{0}"}).
class StringTable {
 public:
  struct Entry {
    std::string pattern;
    int argumentCount = 0;  // one more than the highest "{N}" used
  };

  StringTable() = default;
  // Throws ContentError naming the file and the key of the first bad entry.
  static StringTable Parse(const ContentNode& document);
  // Reads a content file (ContentLoader path); a key written twice is an error too,
  // where a JSON reader would keep the last one silently.
  static StringTable Load(const std::string& relativePath);

  const Entry* Find(const std::string& key) const;
  const std::map<std::string, Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
