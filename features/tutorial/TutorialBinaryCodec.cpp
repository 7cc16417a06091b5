/*
 * Writes and reads the rows of the two tutorial tables, with one field list per row type that
 * serves both directions, so that writing and reading can't drift apart.
 */
#include "features/tutorial/TutorialBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<TutorialDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<TutorialStepDataRaw>);

namespace {

// The order of these calls is the order of the fields in the data. Moving, adding or removing one
// changes the layout, and data written with the old list no longer reads back correctly.
constexpr auto kTutorialFields = [](auto& io, auto& row) {
  io(row.TutorialId);
  io(row.TutorialName);
  io(row.Trigger);
  io(row.TriggerValue);
  io(row.TriggerItem);
  io(row.TriggerCheck);
  io(row.Steps);
  io(row.TutorialVersion);
};

// The same rule of order holds for the step rows.
constexpr auto kStepFields = [](auto& io, auto& row) {
  io(row.StepId);
  io(row.IsKeyStep);
  io(row.Target);
  io(row.Action);
  io(row.Highlight);
  io(row.Payload);
};

}  // namespace

void TutorialBinaryCodec::WriteRow(engine::BinaryWriter& writer, const TutorialDataRaw& row) const {
  binary_row_fields::Write(writer, row, kTutorialFields);
}

TutorialDataRaw TutorialBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<TutorialDataRaw>(reader, kTutorialFields);
}

void TutorialStepsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const TutorialStepDataRaw& row) const {
  binary_row_fields::Write(writer, row, kStepFields);
}

TutorialStepDataRaw TutorialStepsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<TutorialStepDataRaw>(reader, kStepFields);
}
