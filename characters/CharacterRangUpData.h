#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// One row of the rank-up table (config CharacterRangUp) per rank, in shards mode.
struct CharacterRangUpData {
  // Orders the rows only; a rank's row is found by position.
  std::int32_t Rank = 0;
  std::int32_t CharacterMaxLevel = 0;
  // Shards of the steps leaving segments 0 to 4; the last one leads to the next rank.
  std::int32_t Segment1ShardsReq = 0;
  std::int32_t Segment2ShardsReq = 0;
  std::int32_t Segment3ShardsReq = 0;
  std::int32_t Segment4ShardsReq = 0;
  std::int32_t Segment5ShardsReq = 0;
  // Stat multiplier gained per segment at this rank, and by completing the rank.
  float SegmentRankUpMod = 0;
  float RankUpPowerMod = 0;

  using DromakRecordType = CharacterRangUpData;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("Rang", &CharacterRangUpData::Rank);
    b.Add("CharacterMaxLevel", &CharacterRangUpData::CharacterMaxLevel);
    b.Add("Segment1ShardsReq", &CharacterRangUpData::Segment1ShardsReq);
    b.Add("Segment2ShardsReq", &CharacterRangUpData::Segment2ShardsReq);
    b.Add("Segment3ShardsReq", &CharacterRangUpData::Segment3ShardsReq);
    b.Add("Segment4ShardsReq", &CharacterRangUpData::Segment4ShardsReq);
    b.Add("Segment5ShardsReq", &CharacterRangUpData::Segment5ShardsReq);
    b.Add("SegmentRangUpMod", &CharacterRangUpData::SegmentRankUpMod);
    b.Add("RangUpPowerMod", &CharacterRangUpData::RankUpPowerMod);
  }
};
