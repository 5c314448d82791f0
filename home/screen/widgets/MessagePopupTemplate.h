#pragma once
#include "engine/scene/GameObject.h"

namespace zolt {

// The "message" popup: a title, a message (both locale keys) and OK. With
// `backKeyCloses` the back key closes it as OK does; without, only OK does, for a
// message that must be read.
engine::Prefab MessagePopupTemplate(bool backKeyCloses);

}  // namespace zolt
