#pragma once

#include <string>
#include <utility>
#include <vector>

// The settings of one raid location: its id and the asset keys of its tile templates.
class RaidLocationConfig {
 public:
  RaidLocationConfig() = default;
  RaidLocationConfig(std::string name, std::string locationId, std::vector<std::string> tileReferences)
      : name_(std::move(name)), locationId_(std::move(locationId)), tileReferences_(std::move(tileReferences)) {}

  // The asset's own name, for log lines.
  const std::string& Name() const { return name_; }
  const std::string& LocationId() const { return locationId_; }
  const std::vector<std::string>& TileReferences() const { return tileReferences_; }

 private:
  std::string name_;
  std::string locationId_;
  std::vector<std::string> tileReferences_;
};
