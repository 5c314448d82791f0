#pragma once
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Transform;
class WorldText;

// How each tweenable type maps to the manager's double components.
template <typename T>
struct TweenValueTraits;
template <>
struct TweenValueTraits<float> {
  static constexpr int dims = 1;
  static void Write(float v, double* o) { o[0] = v; }
  static float Read(const double* i) { return static_cast<float>(i[0]); }
};
template <>
struct TweenValueTraits<int> {
  static constexpr int dims = 1;
  static void Write(int v, double* o) { o[0] = v; }
  static int Read(const double* i) { return static_cast<int>(std::lround(i[0])); }
};
template <>
struct TweenValueTraits<Vec2> {
  static constexpr int dims = 2;
  static void Write(Vec2 v, double* o) { o[0] = v.x, o[1] = v.y; }
  static Vec2 Read(const double* i) { return {static_cast<float>(i[0]), static_cast<float>(i[1])}; }
};
template <>
struct TweenValueTraits<Vec3> {
  static constexpr int dims = 3;
  static void Write(Vec3 v, double* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; }
  static Vec3 Read(const double* i) {
    return {static_cast<float>(i[0]), static_cast<float>(i[1]), static_cast<float>(i[2])};
  }
};
template <>
struct TweenValueTraits<Color> {
  static constexpr int dims = 4;
  static void Write(Color v, double* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; }
  static Color Read(const double* i) {
    return {static_cast<float>(i[0]), static_cast<float>(i[1]), static_cast<float>(i[2]), static_cast<float>(i[3])};
  }
};

// Making tweens on the running engine's TweenManager. Without an engine (or while it
// shuts down) these return an empty handle that does nothing.
//
// Generic form: Tween::To(TweenTarget{image, "alpha"}, [image] { return image->alpha; },
//                         [image](float a) { image->SetAlpha(a); }, 0.0f, 0.3f)
// The start value is read at the tween's first step (after its delay). Link such a
// tween to its owner (SetLink) when the getter or setter touch an object that can be
// destroyed while the tween runs. The Transform forms link themselves to the object.
class Tween {
 public:
  template <typename T, typename Getter, typename Setter>
  static TweenHandle To(TweenTarget target, Getter&& getter, Setter&& setter, T endValue, float durationSeconds) {
    using Traits = TweenValueTraits<T>;
    TweenManager* m = TweenManager::Obtain();
    if (!m) return {};
    TweenerSpec spec;
    spec.target = target;
    spec.dims = Traits::dims;
    spec.isInt = std::is_same_v<T, int>;
    spec.get = [g = std::forward<Getter>(getter)](double* out) { Traits::Write(static_cast<T>(g()), out); };
    spec.set = [s = std::forward<Setter>(setter)](const double* in) { s(Traits::Read(in)); };
    Traits::Write(endValue, spec.end);
    spec.duration = durationSeconds;
    return m->CreateTweener(std::move(spec));
  }
  // Without a target: never replaces another tween.
  template <typename T, typename Getter, typename Setter>
  static TweenHandle To(Getter&& getter, Setter&& setter, T endValue, float durationSeconds) {
    return To<T>(TweenTarget{}, std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, durationSeconds);
  }
  // From a fixed start value, for setters with nothing to read back (a mixer level).
  template <typename T, typename Setter>
  static TweenHandle FromTo(TweenTarget target, T from, T to, float durationSeconds, Setter&& setter) {
    return To<T>(target, [from] { return from; }, std::forward<Setter>(setter), to, durationSeconds);
  }

  // Shake: random offsets in the x-y plane around the start value, back to it at the end.
  // strength per component; vibrato: shakes per second; randomness in degrees
  // (0..180) of the direction jitter; fadeOut shrinks the offsets toward the end.
  static TweenHandle Shake(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                           float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                           bool snapping = false, bool fadeOut = true);
  // Punch: toward start + punch and back, vibrating `vibrato` times per second;
  // elasticity (0..1) is how far it swings past the start on the way back.
  static TweenHandle Punch(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                           Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Transform forms; each is linked to the transform's object.
  static TweenHandle LocalMove(Transform& t, Vec3 end, float duration);
  static TweenHandle LocalMoveX(Transform& t, float x, float duration);
  static TweenHandle LocalMoveY(Transform& t, float y, float duration);
  static TweenHandle Move(Transform& t, Vec3 worldEnd, float duration);
  static TweenHandle Scale(Transform& t, Vec3 end, float duration);
  static TweenHandle Scale(Transform& t, float uniformEnd, float duration);
  static TweenHandle LocalRotateZ(Transform& t, float degrees, float duration);
  static TweenHandle RotateZ(Transform& t, float worldDegrees, float duration);
  static TweenHandle ShakeRotationZ(Transform& t, float duration, float strength, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);
  static TweenHandle ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                                   float randomness = 90, bool snapping = false, bool fadeOut = true);
  static TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // World text forms (the text's scale and turn are the Transform forms); each is
  // linked to the text. Colour and fade drive one property: a new one stops the other.
  static TweenHandle ToColor(WorldText& text, Color end, float duration);
  static TweenHandle Fade(WorldText& text, float alpha, float duration);

  static SequenceHandle Sequence();

  // Kills the running top-level tween of that target.
  static bool Kill(TweenTarget target, bool complete = false);
  // Every tween of the object (any property), also inside sequences.
  static int KillTweensOf(const void* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Pool size for the tweens and sequences alive at once; more grow it with a warning.
  static void SetCapacity(int tweens, int sequences);
};

// Both spellings reach the same calls (Tweens::KillAll()).
using Tweens = Tween;

// Property ids of the Transform forms, for Tween::Kill and custom tweens that drive
// the same properties.
namespace TweenProperty {
inline constexpr uint32_t Position = TweenTarget::PropertyId("position");
inline constexpr uint32_t PositionX = TweenTarget::PropertyId("position.x");
inline constexpr uint32_t PositionY = TweenTarget::PropertyId("position.y");
inline constexpr uint32_t Scale = TweenTarget::PropertyId("scale");
inline constexpr uint32_t RotationZ = TweenTarget::PropertyId("rotation.z");
inline constexpr uint32_t Color = TweenTarget::PropertyId("color");
}  // namespace TweenProperty

}  // namespace engine
