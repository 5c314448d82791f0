/*
 * Names the game modes with explicit numbers, so reordering the list changes no value.
 */
#pragma once

namespace zolt {

enum class GameMode { Number = 0, Triple = 1, Star = 2, Normal = 3, Timer = 4, Viral = 5, Merge = 6 };

}  // namespace zolt
