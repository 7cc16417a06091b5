/*
 * Defines how one row of each large table is laid out in a binary snapshot. Each RowFields
 * specialization lists a row's fields once, and Visit passes them in that order to a FieldWriter
 * or a FieldReader, which picks the wire form from the field's C++ type. The codec classes only
 * forward to WriteFields and ReadFields, so the layout lives entirely in the Visit functions. No
 * field names or tags are written, so position alone tells a reader which field comes next.
 */
#include "config/BinaryConfigCodecs.h"

#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<BuildingsData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<QuestDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<QuestDialogueData>);

namespace {

// One description of a row's fields serves both directions, so the write and read orders cannot drift.
// Only the snapshot's three field kinds are accepted; any other field type fails to compile.
struct FieldWriter {
  engine::BinaryWriter& writer;
  void operator()(const std::string& value) { writer.WriteString(value); }
  void operator()(float value) { writer.WriteSingle(value); }
  void operator()(std::int32_t value) { writer.WriteInt32(value); }
  // The template is an exact match for other types and so wins over an implicit conversion.
  // Without it a bool field, for example, would quietly promote to an integer and take four bytes.
  template <class T>
  void operator()(const T&) = delete;
};

struct FieldReader {
  engine::BinaryReader& reader;
  void operator()(std::string& value) { value = reader.ReadString(); }
  void operator()(float& value) { value = reader.ReadSingle(); }
  void operator()(std::int32_t& value) { value = reader.ReadInt32(); }
  template <class T>
  void operator()(T&) = delete;
};

// The fields of each row type in snapshot order; `row` is const when writing.
template <class Row>
struct RowFields;

template <>
struct RowFields<BuildingsData> {
  template <class IO, class R>
  static void Visit(IO& io, R& row) {
    // This order is the stored format. Two neighbouring fields of the same kind swapped here would
    // still read from an older snapshot without an error, but each would land in the other's
    // member. A change to the list therefore needs a new SchemaVersion in the codec, which makes
    // the store refuse older snapshots.
    io(row.ID);
    io(row.GoodsID);
    io(row.MobsterIDs);
    io(row.MobPower);
    io(row.MobPowerFactor);
    io(row.CostRUB);
    io(row.CostUSD);
    io(row.Levels);
    io(row.StatExpStart);
    io(row.StatExpMax);
    io(row.StatFeeRUBStart);
    io(row.StatFeeRUBMax);
    io(row.StatFeeUSDStart);
    io(row.StatFeeUSDMax);
    io(row.StatUpgradePriceRUBStart);
    io(row.StatUpgradePriceRUBMax);
    io(row.StatUpgradePriceUSDStart);
    io(row.StatUpgradePriceUSDMax);
    io(row.UpgradeLevels);
    io(row.StatCapacityUpgStart);
    io(row.StatCapacityUpgMax);
    io(row.StatSalesUpgStart);
    io(row.StatSalesUpgMax);
    io(row.StatCapacityUpgRUBStart);
    io(row.StatCapacityUpgRUBMax);
    io(row.StatCapacityUpgUSDStart);
    io(row.StatCapacityUpgUSDMax);
    io(row.StatSalesUpgRUBStart);
    io(row.StatSalesUpgRUBMax);
    io(row.StatSalesUpgUSDStart);
    io(row.StatSalesUpgUSDMax);
    io(row.BannerImageID);
  }
};

template <>
struct RowFields<QuestDataRaw> {
  template <class IO, class R>
  static void Visit(IO& io, R& row) {
    // A field missing from this list is neither written nor read, so a row restored from a
    // snapshot would differ from the same row parsed from JSON.
    io(row.Id);
    io(row.MapId);
    io(row.Arc);
    io(row.Trigger);
    io(row.TriggerCheck);
    io(row.TriggerItem);
    io(row.TriggerValue);
    io(row.Goal);
    io(row.GoalCheck);
    io(row.GoalItem);
    io(row.GoalValue);
    io(row.QuestDescShort);
    io(row.QuestDesc);
    io(row.DialogueId1);
    io(row.DialogueId2);
    io(row.Image);
    io(row.Rewards);
  }
};

template <>
struct RowFields<QuestDialogueData> {
  template <class IO, class R>
  static void Visit(IO& io, R& row) {
    // The two dialogue halves follow each other as flat fields, with no marker between them; both
    // are visited even when one holds empty values.
    io(row.Id);
    io(row.DialogueId1);
    io(row.DialogueStep1);
    io(row.DialogueCharacterId1);
    io(row.DialogueSide1);
    io(row.DialogueTextId1);
    io(row.DialogueId2);
    io(row.DialogueStep2);
    io(row.DialogueCharacterId2);
    io(row.DialogueSide2);
    io(row.DialogueTextId2);
  }
};

template <class Row>
void WriteFields(engine::BinaryWriter& writer, const Row& row) {
  FieldWriter io{writer};
  RowFields<Row>::Visit(io, row);
}

template <class Row>
Row ReadFields(engine::BinaryReader& reader) {
  // The row starts from its default state, and Visit then assigns the listed fields one by one.
  // The reader is held by reference, so on return it stands just behind this row's last field.
  Row row;
  FieldReader io{reader};
  RowFields<Row>::Visit(io, row);
  return row;
}

}  // namespace

void BuildingsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BuildingsData& row) const {
  WriteFields(writer, row);
}

BuildingsData BuildingsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return ReadFields<BuildingsData>(reader);
}

void QuestDataRawBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDataRaw& row) const {
  WriteFields(writer, row);
}

QuestDataRaw QuestDataRawBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return ReadFields<QuestDataRaw>(reader);
}

void QuestDialogueBinaryCodec::WriteRow(engine::BinaryWriter& writer, const QuestDialogueData& row) const {
  WriteFields(writer, row);
}

QuestDialogueData QuestDialogueBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return ReadFields<QuestDialogueData>(reader);
}
