#pragma once

#include "engine/json/Json.h"

// Tests on JSON tokens as the game's readers use them.
class JsonExtensions {
 public:
  // True for an absent token, null, an array or object without children and an empty string.
  static bool IsNullOrEmpty(const engine::Json* token) { return engine::json::IsNullOrEmpty(token); }
  static bool IsNullOrEmpty(const engine::Json& token) { return engine::json::IsNullOrEmpty(token); }
};
