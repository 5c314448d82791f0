#include "engine/render/LineBreaker.h"

#include <linebreak.h>

#include <mutex>

namespace engine {

std::vector<BreakAfter> LineBreakOpportunities(std::string_view utf8) {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
  std::vector<char> brks(utf8.size());
  if (!utf8.empty())
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), nullptr, brks.data());
  std::vector<BreakAfter> out(utf8.size());
  for (size_t i = 0; i < brks.size(); ++i) {
    switch (brks[i]) {
      case LINEBREAK_MUSTBREAK: out[i] = BreakAfter::Must; break;
      case LINEBREAK_ALLOWBREAK: out[i] = BreakAfter::Allow; break;
      case LINEBREAK_NOBREAK: out[i] = BreakAfter::None; break;
      default: out[i] = BreakAfter::InsideChar; break;
    }
  }
  return out;
}

}  // namespace engine
