/*
 * Writes and reads the rows of the two bot tables in binary form. Each row type has one field list
 * that serves both directions, so writing and reading cannot differ in order.
 */
#include "features/liveops/bots/BotsBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<BotCommonData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<BotProfileData>);

namespace {

// The fields are passed without names, so their order is the layout: moving one changes how stored
// rows read back. A field added to the struct but not here would come back with its default value.
constexpr auto kBotCommonFields = [](auto& io, auto& row) {
  io(row.BotGroup);
  io(row.UpdatePeriodMinutes);
  io(row.ProgressStartMin);
  io(row.ProgressStartMax);
  io(row.ProgressUpdateMin);
  io(row.ProgressUpdateMax);
  io(row.DynamicTargetPercentMin);
  io(row.DynamicTargetPercentMax);
  io(row.DynamicActivationThreshold);
  io(row.DynamicCatchupPercent);
  io(row.MaxDynamicGainPerUpdate);
};

constexpr auto kBotProfileFields = [](auto& io, auto& row) { io(row.BotsName); };

}  // namespace

void BotsCommonBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BotCommonData& row) const {
  binary_row_fields::Write(writer, row, kBotCommonFields);
}

BotCommonData BotsCommonBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<BotCommonData>(reader, kBotCommonFields);
}

void BotsProfileBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BotProfileData& row) const {
  binary_row_fields::Write(writer, row, kBotProfileFields);
}

BotProfileData BotsProfileBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<BotProfileData>(reader, kBotProfileFields);
}
