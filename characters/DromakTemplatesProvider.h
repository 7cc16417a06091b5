/*
 * Takes character rows for two sides, friendly and enemy, and answers template lookups by side,
 * rarity and class, gang preset or id. InitializeConfig belongs to the configuration phase; the
 * lookups are const and can change only the mutable caches, which they share. Because those caches
 * are written without a lock, even two lookups must not run at the same time.
 */
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "characters/DromaksData.h"
#include "characters/IDromakRarityParamsProvider.h"
#include "characters/IDromakUnlockController.h"
#include "characters/IGangPresetDataProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "config/IRemoteConfigs.h"
#include "economy/currency/ICurrentDistrict.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"


// Builds the character templates from the Dromaks and Enemies rows and keeps the available ones (the
// unlocked ids) in ready lists and indexes, rebuilt on the first question after a district change.
// Templates of an id that only one table holds are reused across rebuilds, and the curve lists are built
// once per rarity, class and side. Main thread only; the caches are filled inside const questions.
class DromakTemplatesProvider final : public IDromakTemplatesProvider, public IConfigDataProviderInitializer {
 public:
  // Static and public, so other code can name this id without holding a provider.
  static constexpr std::int32_t ReferenceDromakId = -100;

  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<IDromakUnlockController>,
                                  engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>>,
                                  engine::di::Lazy<engine::di::Optional<ICurrentDistrict>>,
                                  engine::di::Lazy<engine::di::Optional<IDromakRarityParamsProvider>>>;
  using Interfaces = engine::di::Implements<IDromakTemplatesProvider, IConfigDataProviderInitializer>;

  // The parameters stand in the order of the Inject list and must be changed together with it. The
  // lazy ones are looked up at first use, and an optional one may turn out to be null.
  DromakTemplatesProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                          engine::di::Lazy<IDromakUnlockController> unlockController,
                          engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> gangPresets,
                          engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> districts,
                          engine::di::Lazy<engine::di::Optional<IDromakRarityParamsProvider>> rarityParams);

  // The one non-const method: the row tables are not mutable, so no lookup can refill them.
  void InitializeConfig() override;

  // A shared pointer keeps the list alive for the caller and, being to const, bars changes through
  // it. The overloads that return by value give the caller a list of its own.
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(ERarity rarity, EDromakClass dromakClass,
                                                                bool isEnemy) const override;
  DromakTemplateList GetAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const override;
  DromakTemplateList GetAllAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const override;
  std::shared_ptr<const DromakTemplateList> EnemyAvailableDromaks() const override;
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override;
  std::shared_ptr<const DromakTemplateMap> AllAvailableDromaks() const override;
  DromakTemplateList GetAvailableDromaks(const std::vector<std::string>& gangPresetIds, bool isEnemy) const override;
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool isEnemy) const override;
  DromakTemplateList GetAvailableDromaks() const override;
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t dromakID) const override;
  DromakTemplateList FindAllDromakTemplate(const std::vector<std::int32_t>& dromakIDs) const override;
  std::int32_t GetLevelFromPower(std::int32_t templateId, std::int32_t power) const override;
  std::int32_t GetStatPowerAtLevel(std::int32_t templateId, std::int32_t level) const override;
  // A plain reference gives the caller no share in the ownership, unlike the shared pointers
  // above; copy the list to keep it.
  const std::vector<std::string>& GetSkinsPlayerNeed() const override;

 private:
  // One table's rows by id: a later row with a known id replaces the content and keeps the place.
  struct RowTable {
    // With ids 5, 7, 5 in the source, this holds two rows: the second 5 at position 0 and 7 at
    // position 1.
    std::vector<DromaksData> rows;
    // Positions, unlike pointers, stay right when the vector moves its rows while growing.
    std::unordered_map<std::int32_t, std::size_t> indexById;
    void Fill(const std::vector<DromaksData>* source);
    const DromaksData* Find(std::int32_t id) const;
  };
  using IndexKey = std::pair<ERarity, EDromakClass>;
  using Index = std::map<IndexKey, std::shared_ptr<DromakTemplateList>>;

  void EnsureCaches() const;
  void Rebuild(std::int32_t districtIndex) const;
  // The template is const because one object can stand in several lists and indexes at once.
  std::shared_ptr<const DromakInfoData> Build(const DromaksData& row, bool isEnemy) const;
  std::shared_ptr<const DromakStatList> StatsFor(ERarity rarity, EDromakClass dromakClass, bool isEnemy) const;
  std::shared_ptr<const DromakInfoData> Resolve(std::int32_t dromakID) const;
  // The template's Power curve; null (the miss logged) without a template or curve.
  std::shared_ptr<const StatContainerBase> PowerCurve(std::int32_t templateId) const;
  void CacheResolved(const std::shared_ptr<const DromakInfoData>& info, bool isEnemy) const;
  // The result goes into out instead of being returned, so walks over several presets can add to
  // one list.
  void WalkPreset(const std::string& gangPresetId, bool isEnemy, std::set<std::int32_t>* used,
                  DromakTemplateList& out) const;
  // Static, as it works on the list it is given and touches none of the caches.
  static void AppendUnique(DromakTemplateList& list, const std::shared_ptr<const DromakInfoData>& info);

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<IDromakUnlockController> _unlockController;
  engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> _gangPresets;
  engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> _districts;
  engine::di::Lazy<engine::di::Optional<IDromakRarityParamsProvider>> _rarityParams;

  // One table per side, because an id may stand in both and the two rows can differ.
  RowTable _friendlyRows;
  RowTable _enemyRows;
  // INT_MIN differs from 0 and from ordinary district numbers, so the caches cannot pass for built
  // before the first rebuild.
  mutable std::int32_t _builtForDistrict = INT_MIN;
  mutable std::shared_ptr<DromakTemplateList> _enemyAvailable;
  mutable std::shared_ptr<DromakTemplateList> _friendlyAvailable;
  mutable std::shared_ptr<DromakTemplateMap> _allAvailable;
  mutable std::shared_ptr<std::set<std::int32_t>> _availableIds;
  // The key has no side in it, so each side needs an index of its own.
  mutable std::shared_ptr<Index> _friendlyIndex;
  mutable std::shared_ptr<Index> _enemyIndex;
  // Here the side is part of the key. Three classes and two sides give at most six curve lists for
  // a rarity.
  mutable std::map<std::tuple<ERarity, EDromakClass, bool>, std::shared_ptr<const DromakStatList>> _statCache;
  mutable std::shared_ptr<std::vector<std::string>> _skins;
};
