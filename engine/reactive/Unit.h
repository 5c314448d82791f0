#pragma once

namespace engine {

// The value of a stream that carries no payload (a Subject<void> emits Unit).
struct Unit {
  constexpr bool operator==(const Unit&) const = default;
};

}  // namespace engine
