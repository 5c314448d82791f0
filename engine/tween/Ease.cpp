/*
 * Maps linear progress to eased progress with closed formulas. EaseValue settles both ends before
 * choosing a curve, so the formulas only see t strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal curvature. The first rises to 1 at t = 1/2.75; the later ones start at 1
// and dip to 0.75, 0.9375 and 0.984375 before returning.
double OutBounce(double t) {
  constexpr double n1 = 7.5625;
  constexpr double d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    t -= 1.5 / d1;
    return n1 * t * t + 0.75;
  }
  if (t < 2.5 / d1) {
    t -= 2.25 / d1;
    return n1 * t * t + 0.9375;
  }
  t -= 2.625 / d1;
  return n1 * t * t + 0.984375;
}
}  // namespace

double EaseValue(Ease ease, double t) {
  if (!(t > 0)) return 0;  // also NaN
  // Makes the end exact: the OutElastic formula alone would give about 1.0005 here.
  if (t >= 1) return 1;
  const double u = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - u * u * u * u;
    case Ease::InOutQuart: return t < 0.5 ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - u * u);
    // Dips below zero first: at t = 0.5 it is about -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 - (kBack + 1) * u * u * u + kBack * u * u;
    case Ease::InOutBack: {
      if (t < 0.5) {
        double x = 2 * t;
        return x * x * ((kBackInOut + 1) * x - kBackInOut) / 2;
      }
      // x runs from -1 to 0 in this half; both halves meet at 0.5.
      double x = 2 * t - 2;
      return (x * x * ((kBackInOut + 1) * x + kBackInOut) + 2) / 2;
    }
    case Ease::OutElastic:
      // A decaying sine around 1: at t = 0.5 it is 2^-5 * sin(150 degrees) + 1 = 1.015625.
      return std::pow(2.0, -10 * t) * std::sin((10 * t - 0.75) * (2 * std::numbers::pi / 3)) + 1;
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace engine
