/*
 * Writes and reads dialogue rows through one shared field list, which keeps both directions in
 * step.
 */
#include "goals/dialogs/DialogsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<DialogsData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kDialogsFields = [](auto& io, auto& row) {
  // The order is the stored layout: moving or adding a field here makes snapshots written before
  // unreadable as intended.
  io(row.DialogueID);
  io(row.Step);
  io(row.CharacterID);
  io(row.Side);
  io(row.TextID);
};

}  // namespace

void DialogsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DialogsData& row) const {
  binary_row_fields::Write(writer, row, kDialogsFields);
}

DialogsData DialogsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DialogsData>(reader, kDialogsFields);
}
