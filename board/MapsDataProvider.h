#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/IMapsProvider.h"
#include "board/MapsData.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the Maps table once, in the configuration phase of the start-up. Two rows with one id are a
// table error: it is logged, the id answers the first row, and both keep their district numbers.
class MapsDataProvider final : public IMapsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IMapsProvider, IConfigDataProviderInitializer>;

  explicit MapsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  const std::vector<std::string>* GetMapTileData(std::string_view mapId) const override;
  const std::vector<std::string>& GetMapTileData(std::int32_t mapNumber) const override;
  float GetMapTileIapModifier(std::int32_t mapNumber) const override;
  std::int32_t GetMapsCount() const override { return static_cast<std::int32_t>(_rows.size()); }

  // The ids of a Values text: split at commas, empty entries dropped.
  static std::vector<std::string> ParseValues(std::string_view values);

 private:
  bool IsMapNumber(std::int32_t mapNumber) const;
  void LogMissingNumber(std::int32_t mapNumber) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<MapsData> _rows;
  // The tile ids of every row, in row order.
  std::vector<std::vector<std::string>> _tilesByNumber;
  // Map id to its (first) row.
  std::unordered_map<std::string, std::size_t> _rowById;
};
