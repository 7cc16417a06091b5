#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/offers/OfferConfigData.h"
#include "features/offers/OfferGroupConfigData.h"

// The snapshot codec of the OffersGroups table.
class OfferGroupConfigBinaryCodec : public BinaryListCodec<OfferGroupConfigData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const OfferGroupConfigData& row) const override;
  OfferGroupConfigData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the Offers table.
class OfferConfigBinaryCodec : public BinaryListCodec<OfferConfigData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const OfferConfigData& row) const override;
  OfferConfigData ReadRow(engine::BinaryReader& reader) const override;
};
