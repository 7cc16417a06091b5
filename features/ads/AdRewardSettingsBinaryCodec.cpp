/*
 * Writes and reads one settings row as six values with no names or tags between them, so position
 * alone tells the fields apart.
 */
#include "features/ads/AdRewardSettingsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<AdRewardSettingsData>);

// The target's value as an integer, then the five numbers in column order.
void AdRewardSettingsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const AdRewardSettingsData& row) const {
  // Stored by number: renumbering EAdTarget would change the meaning of snapshots already written.
  writer.WriteInt32(static_cast<std::int32_t>(row.Target));
  writer.WriteInt32(row.MaxCount);
  writer.WriteInt32(row.RestoreStep);
  writer.WriteInt32(row.RecoveryTime);
  writer.WriteInt32(row.DailyLimit);
  writer.WriteSingle(row.RewardValue);
}

// Has to mirror WriteRow step for step; swapping two reads would silently exchange their values.
AdRewardSettingsData AdRewardSettingsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  AdRewardSettingsData row;
  row.Target = static_cast<EAdTarget>(reader.ReadInt32());
  row.MaxCount = reader.ReadInt32();
  row.RestoreStep = reader.ReadInt32();
  row.RecoveryTime = reader.ReadInt32();
  row.DailyLimit = reader.ReadInt32();
  row.RewardValue = reader.ReadSingle();
  return row;
}
