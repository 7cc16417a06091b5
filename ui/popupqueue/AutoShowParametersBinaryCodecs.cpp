/*
 * Writes auto-show settings rows as binary and reads them back. The feature codec spells out its
 * fields in both WriteRow and ReadRow, while the common codec passes one field list to
 * binary_row_fields for both directions.
 */
#include "ui/popupqueue/AutoShowParametersBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(FeatureAutoShowParametersTable);
DROMAK_CONFIG_ROW_TYPE(std::vector<CommonAutoShowParametersData>);

namespace {

// Because writing and reading share this list, their order cannot drift apart; reordering it still
// changes the layout of the data.
constexpr auto kCommonFields = [](auto& io, auto& row) {
  io(row.MaxAutoShowsPerSession);
  io(row.DelayAfterAutoShowSeconds);
  io(row.SessionStartWindowShowAmount);
  io(row.SessionWindowShowAmount);
};

}  // namespace

void FeatureAutoShowParametersBinaryCodec::WriteRow(
    engine::BinaryWriter& writer, const std::shared_ptr<FeatureAutoShowParametersData>& row) const {
  // The leading byte tells a null row from a real one: 0 means that nothing follows, and ReadRow
  // then returns null without reading on.
  writer.WriteByte(row ? 1 : 0);
  if (!row) return;
  writer.WriteString(row->FeatureId);
  writer.WriteString(row->Type);
  writer.WriteByte(row->AutoShowEnabled ? 1 : 0);
  writer.WriteString(row->Condition);
  writer.WriteInt32(row->MaxShowPerSession);
  writer.WriteInt32(row->AutoShowPriority);
  // Stored by number, so renumbering the enum would change the meaning of rows already written.
  writer.WriteInt32(static_cast<std::int32_t>(row->AutoShowTrigger));
}

std::shared_ptr<FeatureAutoShowParametersData> FeatureAutoShowParametersBinaryCodec::ReadRow(
    engine::BinaryReader& reader) const {
  if (reader.ReadByte() == 0) return nullptr;
  auto row = std::make_shared<FeatureAutoShowParametersData>();
  // The order must mirror WriteRow exactly. The fields are written without names, so swapping
  // FeatureId and Type here, both strings, would mix up their values without any error.
  row->FeatureId = reader.ReadString();
  row->Type = reader.ReadString();
  row->AutoShowEnabled = reader.ReadByte() != 0;
  row->Condition = reader.ReadString();
  row->MaxShowPerSession = reader.ReadInt32();
  row->AutoShowPriority = reader.ReadInt32();
  row->AutoShowTrigger = static_cast<EAutoShowTriggerType>(reader.ReadInt32());
  return row;
}

void CommonAutoShowParametersBinaryCodec::WriteRow(engine::BinaryWriter& writer,
                                                   const CommonAutoShowParametersData& row) const {
  binary_row_fields::Write(writer, row, kCommonFields);
}

CommonAutoShowParametersData CommonAutoShowParametersBinaryCodec::ReadRow(
    engine::BinaryReader& reader) const {
  return binary_row_fields::Read<CommonAutoShowParametersData>(reader, kCommonFields);
}
