#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (layer n = bit n). The layer names are one table for the process: the built-in
// ones ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) plus the project's,
// loaded from the shipped data.
struct LayerMask {
  int value = 0;

  static constexpr int kEverything = -1;
  // What ray queries hit unless told otherwise: every layer but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);

  // Names a project layer (8..31); an empty name clears it.
  static void SetLayerName(int layer, std::string name);
  // Reads {"layers": {"8": "TopCharacter", ...}} and names those layers. Answers false (logged) when the
  // file is missing or malformed; the table is left as it was.
  static bool LoadNames(const std::string& path);
  // Back to the built-in names only.
  static void ResetNames();
};

}  // namespace engine
