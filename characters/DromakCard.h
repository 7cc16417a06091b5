#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/DromakInfoData.h"
#include "core/ERarity.h"
#include "engine/math/Color.h"
#include "engine/serialization/Record.h"
#include "ui/StatContainers.h"

// A character card of the roster or of an enemy gang. Only the eight saved members are written; the
// rest follows from its template, looked up by ID once and kept (not saved). Power and eDPS are computed
// on every read, so they follow the current level, rank and configuration.
struct DromakCard {
  // The template's id; -1 is the hero's own card.
  std::int32_t ID = 0;
  std::int32_t level = 0;
  // Gathered toward the next level; 0 at the level cap.
  std::int32_t experience = 0;
  std::int32_t rank = 0;
  // Filled segments of the current rank (shards mode).
  std::int32_t rankSegment = 0;
  // Copies owned (count mode); 0 in district snapshots.
  std::int32_t count = 0;
  // Cards of enemy gangs.
  bool isEnemy = false;
  // Not yet shown to the player.
  bool isNew = false;

  DROMAK_RECORD(DromakCard, ID, level, experience, rank, rankSegment, count, isEnemy, isNew)

  // The template: looked up on first read and kept; a miss is not kept, so the next read looks again.
  std::shared_ptr<const DromakInfoData> DromakInfo() const;
  // Keeps the template a card was made from, so that it is not looked up again.
  void SetDromakInfo(std::shared_ptr<const DromakInfoData> info) { _cachedDromakInfo = std::move(info); }
  // The template's rarity; Common without a template.
  ERarity Rarity() const;
  std::int32_t power() const;
  std::int32_t eDPS() const;
  // Experience over the requirement of the current level; 0 when that is 0 or missing.
  float levelProgress() const;
  // Adds experience and gains levels up to maxLevel, raising the upgrade play events, then stores the card
  // in the roster. True when a level was gained and the first one gained is below maxLevel.
  bool Upgrade(std::int32_t exp, std::int32_t maxLevel);
  // Rank-affected stats from the power calculator, the rest from the template curve at the card's level;
  // empty without a template or curve.
  StatResult GetStatValue(EStatType type) const;
  engine::Color GetRarityColor() const;
  void Merge(std::int32_t cardsForMergeRequired);

  // A new list by rarity, rank, level, eDPS and ID, each descending; equal cards keep their order.
  static std::vector<DromakCard> SortDromakCards(const std::vector<DromakCard>& cards);
  // The reference template (-100), against whose damage effective health is measured; null without one.
  static std::shared_ptr<const DromakInfoData> referenceInfo();
  // Expected damage of one attack.
  static float GetEDMG(const DromakInfoData& info, std::int32_t level);
  static float GetEDMG(const DromakCard& card);
  // Expected damage per second.
  static float GetEDPS(const DromakInfoData& info, std::int32_t level);
  static float GetEDPS(const DromakCard& card);
  // Effective hit points against the reference template's damage at the same level.
  static float GetEHP(const DromakInfoData& info, std::int32_t level);
  static float GetEHP(const DromakCard& card);
  // The power from the three balance formulas; 0 without a template.
  std::int32_t powerCalculated() const;

  // The template cache; not saved. Public only so that a card stays an aggregate.
  mutable std::shared_ptr<const DromakInfoData> _cachedDromakInfo = nullptr;
};
