#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
namespace json {

// The JSON object model: nlohmann's ordered variant, so objects keep their member order.
using Json = nlohmann::ordered_json;

// What a token holds. Integers and floats stay apart ("2" is an integer, "2.0" a float); nlohmann's
// unsigned storage counts as an integer.
enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

}  // namespace json

using Json = json::Json;

}  // namespace engine
