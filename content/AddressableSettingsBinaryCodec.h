/*
 * Converts one row at a time to binary and back; writing and reading must keep the same order of
 * fields.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "content/AddressableSettingsData.h"

// The snapshot codec of the AddressableSettings table.
class AddressableSettingsBinaryCodec : public BinaryListCodec<AddressableSettingsDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const AddressableSettingsDataRaw& row) const override;
  AddressableSettingsDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
