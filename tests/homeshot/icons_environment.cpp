// The pictures are drawn with the UI's icons, as the app loads them at boot.
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlSnapshot.h"
#include "framework/ui/style/Icons.h"

namespace {

class IconsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Pictures decode only while SDL's image loader is up; the icons keep theirs.
    engine::SdlSnapshot decoder;
    zolt::style::Icons::Load();
  }
  void TearDown() override { zolt::style::Icons::Clear(); }
};

const auto* const kIcons = ::testing::AddGlobalTestEnvironment(new IconsEnvironment);

}  // namespace
