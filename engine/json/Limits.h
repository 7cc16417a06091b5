#pragma once

namespace engine::json {

// How deep arrays and objects may nest in any text the game reads; deeper text is malformed. Far
// beyond what the game writes, and shallow enough that every recursive walk of a tree stays safe.
inline constexpr int kMaxDepth = 512;

}  // namespace engine::json
