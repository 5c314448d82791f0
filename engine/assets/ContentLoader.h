#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentNode.h"

namespace engine {

// Reads the game's data files from the content folder. Paths are relative to it
// ("shapes.json", "sprites/block.png"); errors name files as "content/<path>".
// The folder: $ZOLT_CONTENT_DIR, else <executable dir>/../content when it exists,
// else the source tree's content/.
class ContentLoader {
 public:
  static std::string Root();
  // Overrides the folder (tests); an empty string resolves it again.
  static void SetRoot(const std::string& dir);

  static std::string FullPath(const std::string& relative);
  static std::string DisplayName(const std::string& relative) { return "content/" + relative; }
  static bool Exists(const std::string& relative);

  // The parsed document; throws ContentError when the file is missing, unreadable or
  // not JSON (with the line and column of the fault).
  static ContentNode LoadJson(const std::string& relative);
  // Parses text as if it were the named file (tests, downloaded data).
  static ContentNode ParseJson(const std::string& text, const std::string& displayName);
  static std::vector<uint8_t> ReadBytes(const std::string& relative);
  static std::string ReadText(const std::string& relative);
};

}  // namespace engine
