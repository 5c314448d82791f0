/*
 * Translates calls on transforms and plain getters and setters into specs for the TweenManager,
 * which creates the tweens. Plain moves, scales and turns go through To, while shakes and punches
 * go through MakeOffsetTween, because their vector is an offset from the start and not an end
 * value. The Transform forms capture a bare pointer and pass their handle through Linked, which
 * ties the tween to the object that pointer belongs to. Calls that need a manager and find none
 * answer with an empty handle, false or zero, or do nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Each Transform form must pass through here: its getter and setter hold a raw Transform pointer
// that would dangle if the tween outlived the object.
TweenHandle Linked(TweenHandle h, Transform& t) {
  h.SetLink(t.gameObject());
  return h;
}

// Fills the spec shared by shakes and punches. Values always cross as Vec3, so three doubles are
// written and read even when dims is 1; the manager's buffers must have room for them.
TweenHandle MakeOffsetTween(TweenKind kind, TweenTarget target, std::function<Vec3()> getter,
                            std::function<void(Vec3)> setter, float duration, Vec3 amount, int vibrato,
                            float randomness, float elasticity, bool snapping, bool fadeOut, int dims) {
  TweenManager* m = TweenManager::Obtain();
  if (!m) return {};
  using Traits = TweenValueTraits<Vec3>;
  TweenerSpec spec;
  spec.target = target;
  spec.kind = kind;
  spec.dims = static_cast<uint8_t>(dims);
  spec.snapping = snapping;
  spec.fadeOut = fadeOut;
  spec.get = [g = std::move(getter)](double* out) { Traits::Write(g(), out); };
  spec.set = [s = std::move(setter)](const double* in) { s(Traits::Read(in)); };
  // For these kinds the end slot carries the strength or punch vector, not a destination.
  Traits::Write(amount, spec.end);
  spec.duration = duration;
  spec.vibrato = vibrato;
  spec.randomness = randomness;
  spec.elasticity = elasticity;
  return m->CreateTweener(std::move(spec));
}
}  // namespace

TweenHandle Tween::Shake(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                         float duration, Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
  // Elasticity has no parameter in a shake, so a fixed 1 fills its slot.
  return MakeOffsetTween(TweenKind::Shake, target, std::move(getter), std::move(setter), duration, strength, vibrato,
                         randomness, 1, snapping, fadeOut, 3);
}

TweenHandle Tween::Punch(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                         Vec3 punch, float duration, int vibrato, float elasticity) {
  // A punch takes no randomness (0), does not snap and always fades out.
  return MakeOffsetTween(TweenKind::Punch, target, std::move(getter), std::move(setter), duration, punch, vibrato, 0,
                         elasticity, false, true, 3);
}

TweenHandle Tween::LocalMove(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Linked(To<Vec3>(
                    TweenTarget{p, TweenProperty::Position}, [p] { return p->localPosition(); },
                    [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration),
                t);
}

// PositionX is a target of its own, apart from PositionY and Position, so X and Y moves of one
// transform can run side by side.
TweenHandle Tween::LocalMoveX(Transform& t, float x, float duration) {
  Transform* p = &t;
  return Linked(To<float>(
                    TweenTarget{p, TweenProperty::PositionX}, [p] { return p->localPosition().x; },
                    [p](float v) {
                      // Reads the position afresh at each write, so that y and z keep whatever
                      // another tween or game code has given them meanwhile.
                      Vec3 l = p->localPosition();
                      p->SetLocalPosition({v, l.y, l.z});
                    },
                    x, duration),
                t);
}

TweenHandle Tween::LocalMoveY(Transform& t, float y, float duration) {
  Transform* p = &t;
  return Linked(To<float>(
                    TweenTarget{p, TweenProperty::PositionY}, [p] { return p->localPosition().y; },
                    [p](float v) {
                      // As in LocalMoveX: x and z come from the current position, not from the one
                      // at the start.
                      Vec3 l = p->localPosition();
                      p->SetLocalPosition({l.x, v, l.z});
                    },
                    y, duration),
                t);
}

// Reads and writes world space but uses the same Position target as LocalMove, so the two count as
// one property and Kill with that target covers either.
TweenHandle Tween::Move(Transform& t, Vec3 worldEnd, float duration) {
  Transform* p = &t;
  return Linked(To<Vec3>(
                    TweenTarget{p, TweenProperty::Position}, [p] { return p->position(); },
                    [p](Vec3 v) { p->SetPosition(v); }, worldEnd, duration),
                t);
}

TweenHandle Tween::Scale(Transform& t, Vec3 end, float duration) {
  Transform* p = &t;
  return Linked(To<Vec3>(
                    TweenTarget{p, TweenProperty::Scale}, [p] { return p->localScale(); },
                    [p](Vec3 v) { p->SetLocalScale(v); }, end, duration),
                t);
}

// Goes through the vector form, so both forms share the Scale target; an end of 2 becomes {2, 2,
// 2}, setting z as well.
TweenHandle Tween::Scale(Transform& t, float uniformEnd, float duration) {
  return Scale(t, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

// The angle is passed on as a plain float and no shorter way round is chosen here: going from a
// reading of 350 to 10 means turning back by 340 degrees.
TweenHandle Tween::LocalRotateZ(Transform& t, float degrees, float duration) {
  Transform* p = &t;
  return Linked(To<float>(
                    TweenTarget{p, TweenProperty::RotationZ}, [p] { return p->localRotationZ(); },
                    [p](float v) { p->SetLocalRotationZ(v); }, degrees, duration),
                t);
}

// The world-space turn shares the RotationZ target with LocalRotateZ and ShakeRotationZ.
TweenHandle Tween::RotateZ(Transform& t, float worldDegrees, float duration) {
  Transform* p = &t;
  return Linked(To<float>(
                    TweenTarget{p, TweenProperty::RotationZ}, [p] { return p->rotationZ(); },
                    [p](float v) { p->SetRotationZ(v); }, worldDegrees, duration),
                t);
}

// Carries the angle in the x component with dims 1; y and z are filled with zeros and ignored by
// the setter. Strength is therefore in degrees.
TweenHandle Tween::ShakeRotationZ(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut) {
  Transform* p = &t;
  return Linked(MakeOffsetTween(
                    TweenKind::Shake, TweenTarget{p, TweenProperty::RotationZ},
                    [p] { return Vec3{p->localRotationZ(), 0, 0}; }, [p](Vec3 v) { p->SetLocalRotationZ(v.x); },
                    duration, Vec3{strength, 0, 0}, vibrato, randomness, 1, false, fadeOut, 1),
                t);
}

// Shakes the local position by the same strength in x and y and none in z: 0.5 gives {0.5, 0.5,
// 0}. It shares the Position target with LocalMove and Move.
TweenHandle Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut) {
  Transform* p = &t;
  return Linked(MakeOffsetTween(
                    TweenKind::Shake, TweenTarget{p, TweenProperty::Position}, [p] { return p->localPosition(); },
                    [p](Vec3 v) { p->SetLocalPosition(v); }, duration, Vec3{strength, strength, 0}, vibrato,
                    randomness, 1, snapping, fadeOut, 3),
                t);
}

// The punch is an offset on the current local scale: with a scale of 1, a punch of 0.2 swings
// toward 1.2 and not toward 0.2.
TweenHandle Tween::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Linked(Punch(
                    TweenTarget{p, TweenProperty::Scale}, [p] { return p->localScale(); },
                    [p](Vec3 v) { p->SetLocalScale(v); }, punch, duration, vibrato, elasticity),
                t);
}

SequenceHandle Tween::Sequence() {
  TweenManager* m = TweenManager::Obtain();
  return m ? m->CreateSequence() : SequenceHandle{};
}

// Matches object and property together, so killing Position leaves a LocalMoveX of the same
// transform running. False also covers the case of no manager.
bool Tween::Kill(TweenTarget target, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m && m->Kill(target, complete);
}

// The pointer must be the one used in the TweenTarget; for the Transform forms that is the
// Transform, not its GameObject.
int Tween::KillTweensOf(const void* target, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillTweensOf(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillAll(complete) : 0;
}

void Tween::SetCapacity(int tweens, int sequences) {
  if (TweenManager* m = TweenManager::Obtain()) m->SetCapacity(tweens, sequences);
}

}  // namespace engine
