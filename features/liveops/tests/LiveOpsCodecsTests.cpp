/*
 * Checks that the live-ops tables in the shipped data folder parse to the expected number of rows
 * and come back equal from their binary codecs. A template helper loads one table's JSON, gets
 * typed rows from a one-table configuration, writes them to bytes, reads those bytes back and
 * compares. The single test runs that helper once per table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "features/liveops/bots/BotsBinaryCodecs.h"
#include "features/liveops/calendar/EventsCalendarBinaryCodec.h"
#include "features/liveops/pvp/PvpBinaryCodecs.h"
#include "features/liveops/ratrace/data/RatRaceBinaryCodecs.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace liveops_codecs_tests {

// The shipped table read as the configuration reads it, then written and read back by its codec.
template <class Codec>
void ExpectShippedRowsSurviveTheCodec(ERemoteConfigs id, const std::string& table, std::size_t rowCount) {
  using Rows = typename Codec::Data;
  const std::string payload = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
  OneTableConfigs one(id, payload);
  IRemoteConfigs& configs = one;
  const auto rows = configs.GetData<Rows>(id);
  // ASSERT returns from this helper alone, so a table that fails to parse does not keep the test
  // from checking the tables after it.
  ASSERT_TRUE(rows) << table;
  // The comparison at the end cannot see a row lost in parsing, since both sides would lack it;
  // the count does.
  EXPECT_EQ(rows->size(), rowCount) << table;
  Codec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, rows.get());
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The cast is not checked at run time: it relies on Codec::Data naming the type that Read
  // builds. The rows are compared by value, not by pointer.
  EXPECT_EQ(*std::static_pointer_cast<const Rows>(codec.Read(reader)), *rows) << table;
}

TEST(LiveOpsCodecsTest, TheShippedTablesReadAndSurviveTheirSnapshotCodecs) {
  // The counts pin the shipped files, so adding or removing a row there means changing the number
  // here.
  ExpectShippedRowsSurviveTheCodec<EventsCalendarBinaryCodec>(ERemoteConfigs::EventsCalendar, "EventsCalendar", 4);
  ExpectShippedRowsSurviveTheCodec<BotsCommonBinaryCodec>(ERemoteConfigs::LiveOpsBotsCommon, "LiveOpsBotsCommon", 6);
  ExpectShippedRowsSurviveTheCodec<BotsProfileBinaryCodec>(ERemoteConfigs::LiveOpsBotsProfile, "LiveOpsBotsProfile", 1);
  ExpectShippedRowsSurviveTheCodec<RatRaceEventsBinaryCodec>(ERemoteConfigs::RatRaceEvents, "RatRaceEvents", 2);
  ExpectShippedRowsSurviveTheCodec<RatRaceStagesBinaryCodec>(ERemoteConfigs::RatRaceStages, "RatRaceStages", 15);
  ExpectShippedRowsSurviveTheCodec<RatRaceMilestonesBinaryCodec>(ERemoteConfigs::RatRaceMilestones, "RatRaceMilestones", 7);
  ExpectShippedRowsSurviveTheCodec<PvpEventParamsBinaryCodec>(ERemoteConfigs::PvpEventParams, "PvpEventParams", 1);
  ExpectShippedRowsSurviveTheCodec<PvpEnemyTypesBinaryCodec>(ERemoteConfigs::PvpEnemyTypes, "PvpEnemyTypes", 3);
}

}  // namespace liveops_codecs_tests
