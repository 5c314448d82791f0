#pragma once
#include <cstdint>

namespace engine {

// The standard easing functions by name.
enum class Ease : uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// A tween that names no ease uses OutQuad: it starts quickly and settles softly,
// which suits the short UI moves and fades that make up most tweens. Sequences
// default to Linear instead, so that their appended intervals stay real seconds.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; t outside is clamped. 0 maps to 0 and 1 to 1
// exactly for every ease; Back and Elastic overshoot in between.
double EaseValue(Ease ease, double t);

}  // namespace engine
