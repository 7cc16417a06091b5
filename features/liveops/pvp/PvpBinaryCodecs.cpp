/*
 * Converts the rows of the two PvP config tables to and from binary, with one field list per table
 * driving both directions. The list calls a visitor on one field after another, so the order of
 * the calls is the order of the bytes. Event rows pass through PvpFlagIo, which handles bool
 * itself and hands other types to the shared visitor; enemy rows have no flags and use the shared
 * helpers directly.
 */
#include "features/liveops/pvp/PvpBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<PvpEventParamsDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<PvpEnemyTypeDataRaw>);

namespace {

// The row fields' visitor with flags as one byte each, beside the shared strings, floats and integers.
template <class Io>
struct PvpFlagIo {
  Io& io;
  // Any non-zero byte reads as true, though the writer below emits just 0 or 1.
  void operator()(bool& value) { value = io.reader.ReadByte() != 0; }
  template <class T>
  void operator()(T& value) {
    io(value);
  }
};
// The writing side needs its own version, because a written row is const and its fields arrive as
// const references.
template <>
struct PvpFlagIo<binary_row_fields::Writer> {
  binary_row_fields::Writer& io;
  void operator()(const bool& value) { io.writer.WriteByte(value ? 1 : 0); }
  template <class T>
  void operator()(const T& value) {
    io(value);
  }
};

// The row is const when writing and mutable when reading. Moving, adding or dropping a call
// changes the layout for both, and bytes written with the former list no longer line up.
constexpr auto kPvpEventParamsFields = [](auto& io, auto& row) {
  io(row.EventId);
  io(row.PVPMainPrizeDromakId);
  io(row.PVPHistoryMaxRecords);
  io(row.PVPAllowAttackFromLoginHistoryWindow);
  io(row.PVPAllowRevengeAgainstOwnAttackLoss);
  io(row.PVPAllowRepeatRevenge);
  io(row.PVPTicketMaxCount);
  io(row.PVPTicketRestoreMinutes);
  io(row.PVPTicketPurchaseCount);
  io(row.PVPTicketPurchasePriceDefaultUSD);
  io(row.PVPTicketPurchasePriceStepUSD);
  io(row.PVPTicketPurchasePriceMaxUSD);
  io(row.PVPFreeRefreshCooldownHours);
  io(row.PVPRefreshPriceDefaultUSD);
  io(row.PVPRefreshPriceStepUSD);
  io(row.PVPRefreshPriceMaxUSD);
  io(row.PVPOfflineAttacksByAbsentDays);
  io(row.PVPOfflineAttacksMaxStorageDays);
  io(row.PVPOfflineAttackIntervalMod);
  io(row.MinPVPEnemyTeamPowerMOD);
  io(row.MaxPVPEnemyTeamPowerMOD);
  io(row.PVPResultMODMin);
  io(row.PVPResultMODMax);
  io(row.PVPInfiniteRewardAvailability);
  io(row.PVPPremiumPlusRewardMultiplier);
  io(row.PVPPremiumPlusStartCurrency);
};

// Difficulty travels as the raw text; PvpEnemyTypesProvider turns it into the enum.
constexpr auto kPvpEnemyTypeFields = [](auto& io, auto& row) {
  io(row.Difficulty);
  io(row.MinEnemyPowerMOD);
  io(row.MaxEnemyPowerMOD);
  io(row.Reward);
  io(row.BagCount);
  io(row.StartCount);
  io(row.RefreshCount);
};

}  // namespace

void PvpEventParamsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PvpEventParamsDataRaw& row) const {
  binary_row_fields::Writer plain{writer};
  // Holds a reference to the plain visitor, which therefore has to be declared first and outlive
  // it.
  PvpFlagIo<binary_row_fields::Writer> io{plain};
  kPvpEventParamsFields(io, row);
}
PvpEventParamsDataRaw PvpEventParamsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  PvpEventParamsDataRaw row;
  binary_row_fields::Reader plain{reader};
  PvpFlagIo<binary_row_fields::Reader> io{plain};
  kPvpEventParamsFields(io, row);
  return row;
}
void PvpEnemyTypesBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PvpEnemyTypeDataRaw& row) const {
  binary_row_fields::Write(writer, row, kPvpEnemyTypeFields);
}
PvpEnemyTypeDataRaw PvpEnemyTypesBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<PvpEnemyTypeDataRaw>(reader, kPvpEnemyTypeFields);
}
