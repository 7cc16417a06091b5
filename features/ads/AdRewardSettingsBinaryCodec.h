/*
 * Supplies the per-row half of a list codec; the write and the read must agree on field order.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/ads/AdRewardSettingsData.h"

// The snapshot codec of the AdRewardSettings table.
class AdRewardSettingsBinaryCodec : public BinaryListCodec<AdRewardSettingsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const AdRewardSettingsData& row) const override;
  AdRewardSettingsData ReadRow(engine::BinaryReader& reader) const override;
};
