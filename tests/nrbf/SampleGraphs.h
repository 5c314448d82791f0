#pragma once

#include "framework/save/nrbf/SaveValue.h"

#include <string>
#include <vector>

namespace Korvi::Save::Nrbf::Samples {

// The graphs the Mono helper writes under the same names, built here the way
// save owners build them.
std::vector<std::string> Names();
SaveDict Build(const std::string& name);

SaveRecord Cell(int count, int themeIndex, bool isStar, bool isCounterBlock, int x, int y);
SaveRecord Vec2Int(int x, int y);

} // namespace Korvi::Save::Nrbf::Samples
