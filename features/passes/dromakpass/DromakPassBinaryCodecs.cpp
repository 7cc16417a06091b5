/*
 * Writes and reads the rows of the four pass tables in binary form. Main table rows hold a name
 * and a value of varying kind, so WriteValue puts a tag byte before the payload and ReadValue uses
 * it to choose the matching read. Reward, season and quest rows have fixed fields, and one field
 * list per table drives both directions. Nothing in a row names its fields, so writer and reader
 * must agree on order and types.
 */
#include "features/passes/dromakpass/DromakPassBinaryCodecs.h"

#include <bit>
#include <cstdint>
#include <string>

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"
#include "engine/Exception.h"
#include "engine/globalization/CultureInfo.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<DromakPassMainData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakPassRewardData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakPassSeasonData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakPassQuestDataRaw>);

namespace {

// The value's kind as one byte, then its payload. Kinds a table does not hold are kept as their text.
enum class ValueTag : std::uint8_t { Null = 0, Bool = 1, Int32 = 2, Int64 = 3, Float = 4, Double = 5, String = 6 };

// An Int32 of 300, for example, becomes the byte 2 followed by the integer, while Null is the byte
// 0 alone.
void WriteValue(engine::BinaryWriter& writer, const engine::Value& value) {
  using Kind = engine::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Null: writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Null)); return;
    case Kind::Bool:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Bool));
      writer.WriteByte(value.As<bool>() ? 1 : 0);
      return;
    case Kind::Int32:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Int32));
      writer.WriteInt32(value.As<std::int32_t>());
      return;
    case Kind::Int64:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Int64));
      writer.WriteInt64(value.As<std::int64_t>());
      return;
    case Kind::Float:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Float));
      writer.WriteSingle(value.As<float>());
      return;
    case Kind::Double:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::Double));
      // The double travels as its raw 64 bits, so it comes back exactly, with no rounding through
      // text.
      writer.WriteInt64(std::bit_cast<std::int64_t>(value.As<double>()));
      return;
    case Kind::String:
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::String));
      writer.WriteString(value.As<std::string>());
      return;
    default:
      // Such a value comes back as a String, not as its former kind. The invariant culture keeps
      // the text the same whatever the device's locale, for example in the decimal separator.
      writer.WriteByte(static_cast<std::uint8_t>(ValueTag::String));
      writer.WriteString(value.ToString(engine::CultureInfo::Invariant()));
      return;
  }
}

// Each case must consume exactly what WriteValue wrote for that tag, or every later field in the
// stream is read from the wrong place.
engine::Value ReadValue(engine::BinaryReader& reader) {
  const std::uint8_t tag = reader.ReadByte();
  switch (static_cast<ValueTag>(tag)) {
    case ValueTag::Null: return {};
    // Any nonzero byte counts as true, though the writer stores only 1 or 0.
    case ValueTag::Bool: return engine::Value(reader.ReadByte() != 0);
    case ValueTag::Int32: return engine::Value(reader.ReadInt32());
    case ValueTag::Int64: return engine::Value(reader.ReadInt64());
    case ValueTag::Float: return engine::Value(reader.ReadSingle());
    case ValueTag::Double: return engine::Value(std::bit_cast<double>(reader.ReadInt64()));
    case ValueTag::String: return engine::Value(reader.ReadString());
  }
  // The payload length of an unknown tag can't be known, so reading can't skip it and go on. A tag
  // of 7 would end up here.
  throw engine::FormatError("Unknown value kind " + std::to_string(tag) + ".");
}

// The order of the calls is the order in the stream. Adding, removing or moving a field changes
// the format for writing and reading together, so data written with the old list no longer fits.
constexpr auto kRewardFields = [](auto& io, auto& row) {
  io(row.EventID);
  io(row.RewardsGroupID);
  io(row.Level);
  io(row.BPexp);
  io(row.RewardsFree);
  io(row.RewardsPass);
  io(row.BonusEventID);
  io(row.BonusBPexp);
  io(row.BonusReward);
};

constexpr auto kSeasonFields = [](auto& io, auto& row) {
  io(row.EventID);
  io(row.StartDate);
  io(row.EndDate);
  io(row.RewardsGroupID);
  io(row.QuestsGroupID);
};

// These are the fields of the raw quest row, stored as they are, with no parsing at this stage.
constexpr auto kQuestFields = [](auto& io, auto& row) {
  io(row.EventID);
  io(row.QuestsGroupID);
  io(row.Id);
  io(row.Type);
  io(row.Goal);
  io(row.GoalItem);
  io(row.GoalValue);
  io(row.Rewards);
};

}  // namespace

// The name goes first and the tagged value after it; ReadRow takes them in the same order.
void DromakPassMainBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakPassMainData& row) const {
  writer.WriteString(row.Name);
  WriteValue(writer, row.Value);
}

DromakPassMainData DromakPassMainBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  DromakPassMainData row;
  row.Name = reader.ReadString();
  row.Value = ReadValue(reader);
  return row;
}

// This and the row methods below pass the same list to Write and Read, which keeps the two sides
// in step.
void DromakPassRewardBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakPassRewardData& row) const {
  binary_row_fields::Write(writer, row, kRewardFields);
}

DromakPassRewardData DromakPassRewardBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakPassRewardData>(reader, kRewardFields);
}

void DromakPassSeasonBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakPassSeasonData& row) const {
  binary_row_fields::Write(writer, row, kSeasonFields);
}

DromakPassSeasonData DromakPassSeasonBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakPassSeasonData>(reader, kSeasonFields);
}

void DromakPassQuestBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakPassQuestDataRaw& row) const {
  binary_row_fields::Write(writer, row, kQuestFields);
}

DromakPassQuestDataRaw DromakPassQuestBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakPassQuestDataRaw>(reader, kQuestFields);
}
