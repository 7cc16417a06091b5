/*
 * Turns rows of the two PvP pass tables into binary and back, one row per call. A main row is two
 * strings, the second being its value as JSON text, while a reward row goes through one field list
 * that serves both directions.
 */
#include "features/passes/pvppass/PvpPassBinaryCodecs.h"

#include <string>
#include <utility>
#include <vector>

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"
#include "engine/serialization/JsonSerializer.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<PvpPassMainDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<PvpPassRewardDataRaw>);

namespace {

// Writing and reading share this list, so their order can't drift apart. A new column of the row
// has to be added here as well, or it won't be carried.
constexpr auto kPvpPassRewardFields = [](auto& io, auto& row) {
  io(row.EventId);
  io(row.Level);
  io(row.Points);
  io(row.RewardsFree);
  io(row.RewardsPass);
  io(row.BonusPoints);
  io(row.BonusReward);
};

}  // namespace

void PvpPassMainBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PvpPassMainDataRaw& row) const {
  writer.WriteString(row.Name);
  writer.WriteString(engine::serialization::Serialize(row.Value, ConfigPayloadJsonSettings()));
}

PvpPassMainDataRaw PvpPassMainBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  PvpPassMainDataRaw row;
  row.Name = reader.ReadString();
  const std::string value = reader.ReadString();
  // Text that doesn't parse leaves the value at its default and keeps the name, so one bad value
  // doesn't fail the row.
  if (auto read = engine::serialization::Deserialize<engine::Value>(value, ConfigPayloadJsonSettings()))
    row.Value = std::move(*read);
  return row;
}

void PvpPassRewardBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PvpPassRewardDataRaw& row) const {
  binary_row_fields::Write(writer, row, kPvpPassRewardFields);
}

PvpPassRewardDataRaw PvpPassRewardBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<PvpPassRewardDataRaw>(reader, kPvpPassRewardFields);
}
