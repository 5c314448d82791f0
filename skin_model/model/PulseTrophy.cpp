/*
 * Plays the trophy's scale punch, starting afresh when called during an earlier one.
 */
#include "skin_model/model/PulseTrophy.h"

#include "engine/tween/Tween.h"

namespace zolt {

void PulseTrophy::Play() {
  ++_plays;
  _tween.Kill(true);
  // Resetting the scale makes every punch start from the same size, even after an interrupted one.
  transform().SetLocalScale({1, 1, 1});
  _tween = engine::Tween::PunchScale(transform(), {0.35f, 0.35f, 0}, static_cast<float>(kDuration), 4, 1);
}

}  // namespace zolt
