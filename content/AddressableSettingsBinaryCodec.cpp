#include "content/AddressableSettingsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<AddressableSettingsDataRaw>);

namespace addressable_settings_binary_codec {

// The text fields in snapshot order, after the MapId; `row` is const when writing.
constexpr auto kLabelFields = [](auto& io, auto& row) {
  io(row.AdditionalLabels);
  io(row.PriorityLabels);
  io(row.LocalizedLabels);
};

}  // namespace addressable_settings_binary_codec

// A missing MapId is kept as missing (a 0 flag), so the provider refuses the same rows from a snapshot.
void AddressableSettingsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const AddressableSettingsDataRaw& row) const {
  writer.WriteInt32(row.MapId ? 1 : 0);
  writer.WriteInt32(row.MapId.value_or(0));
  binary_row_fields::Write(writer, row, addressable_settings_binary_codec::kLabelFields);
}

AddressableSettingsDataRaw AddressableSettingsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  const bool hasMapId = reader.ReadInt32() != 0;
  const std::int32_t mapId = reader.ReadInt32();
  AddressableSettingsDataRaw row =
      binary_row_fields::Read<AddressableSettingsDataRaw>(reader, addressable_settings_binary_codec::kLabelFields);
  if (hasMapId) row.MapId = mapId;
  return row;
}
