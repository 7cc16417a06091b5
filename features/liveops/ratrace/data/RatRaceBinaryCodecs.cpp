/*
 * Turns rows of the three rat race tables into binary and back. For each table one generic lambda
 * names the row's fields, and both WriteRow and ReadRow hand that same lambda to
 * binary_row_fields, so writing and reading visit the fields in one shared order.
 */
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<RatRaceEventData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RatRaceStageDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RatRaceMilestoneDataRaw>);

namespace {

// The order of the io calls is the stored layout: moving, adding or dropping a call means that
// data written with the previous list no longer matches what is read.
constexpr auto kRatRaceEventFields = [](auto& io, auto& row) {
  io(row.EventId);
  io(row.GoalProgress);
  io(row.StageIdDefault);
  io(row.PersonalMilestonesId);
};

// Rows are stored raw: a blank StageId and unparsed reward strings pass through as they are, and
// RatRaceStagesDataProvider::Initialize resolves them later.
constexpr auto kRatRaceStageFields = [](auto& io, auto& row) {
  io(row.StageId);
  io(row.GoalComplete);
  io(row.BotsDifficulty);
  io(row.RewardsId);
  io(row.ParticipationRewardId);
  io(row.GoToStage);
};

constexpr auto kRatRaceMilestoneFields = [](auto& io, auto& row) {
  io(row.MilestoneId);
  io(row.PointsRequire);
  io(row.RewardId);
};

}  // namespace

void RatRaceEventsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RatRaceEventData& row) const {
  binary_row_fields::Write(writer, row, kRatRaceEventFields);
}
RatRaceEventData RatRaceEventsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RatRaceEventData>(reader, kRatRaceEventFields);
}
void RatRaceStagesBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RatRaceStageDataRaw& row) const {
  binary_row_fields::Write(writer, row, kRatRaceStageFields);
}
RatRaceStageDataRaw RatRaceStagesBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RatRaceStageDataRaw>(reader, kRatRaceStageFields);
}
void RatRaceMilestonesBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RatRaceMilestoneDataRaw& row) const {
  binary_row_fields::Write(writer, row, kRatRaceMilestoneFields);
}
RatRaceMilestoneDataRaw RatRaceMilestonesBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RatRaceMilestoneDataRaw>(reader, kRatRaceMilestoneFields);
}
