/*
 * Names the four results a swipe can have.
 */
#pragma once

#include <cstdint>

enum class ESwipeDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
