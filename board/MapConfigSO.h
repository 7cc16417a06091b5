#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Where one tile of a district board stands: its local scale and its position in the board plane.
struct TileTransform {
  engine::Vector3 Size{1, 1, 1};
  engine::Vector2 Position;
};

// One district board's geometry, one transform per tile id in ring order.
struct MapViewData {
  std::string mapID;
  std::vector<TileTransform> transforms;
};

// The geometry of every district board, in district order.
struct MapConfigSO {
  static constexpr const char* FileName = "board/MapConfig.json";

  std::vector<MapViewData> mapViewData;

  // Reads the shipped geometry (<AppDataPath>/content/board/MapConfig.json); none, with an error line,
  // when the file is missing or unreadable. Entries missing a field keep the field's default.
  static std::optional<MapConfigSO> Load();
  static std::optional<MapConfigSO> Parse(std::string_view text, std::string_view source);
};
