/*
 * Starts a district's boss fight and keeps the generated gang between attempts. StartBossFight
 * counts the attempt, reuses the saved lineup if it still fits the boss row or else generates and
 * saves a new one, and passes the finished FightData to the entrance. A saved gang above a cap
 * tied to the player's strength gets a new power first. GenerateBoss prepares a gang ahead of
 * time, and the banner from ShowBossAnnouncement leads back to StartBossFight.
 */
#include "fight/BossController.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "core/ServiceLocator.h"
#include "fight/BossBattleAnnouncement.h"
#include "goals/announcements/IAnnouncementBanner.h"

namespace {

// The whole text has to be a number: "12" gives 12, while "12a", an empty text and "-1" give no
// id, and such an entry then asks for no particular character.
std::optional<std::int32_t> FixedId(const std::string& idOverride) {
  if (idOverride.empty() || idOverride == "-1") return std::nullopt;
  std::int32_t id = 0;
  const char* end = idOverride.data() + idOverride.size();
  const auto [ptr, ec] = std::from_chars(idOverride.data(), end, id);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return id;
}

}  // namespace

BossController::BossController(std::shared_ptr<IBossDataProvider> bossDataProvider,
                               std::shared_ptr<IFightStorage> fightStorage,
                               std::shared_ptr<IOfferBattleConditionsStorage> battleConditionsStorage,
                               std::shared_ptr<IMobGenerationService> mobGenerationService,
                               std::shared_ptr<IMiscInfoDataProvider> miscInfoProvider,
                               std::shared_ptr<IAnnouncementManager> announcementManager,
                               std::shared_ptr<IGangPresetDataProvider> gangPresetDataProvider,
                               std::shared_ptr<IFightEntrance> fightEntrance)
    : _bossDataProvider(std::move(bossDataProvider)),
      _fightStorage(std::move(fightStorage)),
      _battleConditionsStorage(std::move(battleConditionsStorage)),
      _mobGenerationService(std::move(mobGenerationService)),
      _factors(std::move(miscInfoProvider), "BossController"),
      _announcementManager(std::move(announcementManager)),
      _gangPresetDataProvider(std::move(gangPresetDataProvider)),
      _fightEntrance(std::move(fightEntrance)) {}

void BossController::ShowBossAnnouncement(std::int32_t mapId) {
  if (!_announcementManager) return;
  // shared_from_this needs the controller to be owned by a shared_ptr already. The banner shares
  // that ownership, so its tap finds the controller alive.
  _announcementManager->ShowAnnouncement(std::make_shared<BossBattleAnnouncement>(mapId, shared_from_this()));
}

// The record keeps the drawn ids and the power, so later attempts can rebuild from it, and the
// preset ids they came from. An empty gang is saved too, but IsValidSavedLineup turns it down at
// the next start.
MobData BossController::GenerateAndSave(const BossData& row) {
  MobData gang = _mobGenerationService->GenerateForBossfight(row.MobPresetIds);
  auto info = std::make_shared<MobInfo>();
  info->type = EFightType::Bossfight;
  info->power = static_cast<float>(gang.power());
  for (const DromakCard& card : gang.mobsters) info->mobsterIDs.push_back(card.ID);
  info->MobPresetIds = row.MobPresetIds;
  _fightStorage->SetBossFightData(std::move(info));
  return gang;
}

void BossController::GenerateBoss(std::int32_t mapId) {
  const auto row = _bossDataProvider->GetBossData(mapId);
  if (!row) {
    // The storage setter takes no district, so clearing it keeps the gang of another boss from
    // staying behind.
    _fightStorage->SetBossFightData(nullptr);
    return;
  }
  GenerateAndSave(*row);
}

// Tells whether the saved gang could still have come from the row's presets: as many characters as
// entries, and each fixed id among them. Three entries with fixed ids 5 and 9 accept a saved 9, 2,
// 5 and refuse 9, 2, 7.
bool BossController::IsValidSavedLineup(const MobInfo* saved, const BossData& row) const {
  if (!saved || saved->mobsterIDs.empty() || row.MobPresetIds.empty()) return false;
  std::size_t entries = 0;
  // A set, so an id fixed in two entries is looked for once, while both entries still count
  // towards the size.
  std::set<std::int32_t> required;
  for (const std::string& presetId : row.MobPresetIds) {
    for (const DromakInGangPreset& entry : _gangPresetDataProvider->GetGangPreset(presetId)) {
      ++entries;
      if (const auto id = FixedId(entry.IdOverride)) required.insert(*id);
    }
  }
  if (entries == 0 || entries != saved->mobsterIDs.size()) return false;
  return std::all_of(required.begin(), required.end(), [&](std::int32_t id) {
    return std::find(saved->mobsterIDs.begin(), saved->mobsterIDs.end(), id) != saved->mobsterIDs.end();
  });
}

void BossController::StartBossFight(std::int32_t mapId) {
  // A banner held back or shown for this fight is gone once it starts.
  if (_announcementManager) _announcementManager->ClearPendingAnnouncement();
  if (const auto banner = LocatedService<IAnnouncementBanner>()) banner->ClearCurrentAnnouncement();

  // One counter serves all bosses: a change of district restarts it, and so does a return to an
  // earlier one.
  if (mapId != _battleConditionsStorage->CurrentBossMapId()) {
    _battleConditionsStorage->SetCurrentBossMapId(mapId);
    _battleConditionsStorage->SetAttemptsOnCurrentBoss(0);
  }
  // Counted ahead of the checks below, so a start they turn away counts as well. A stored negative
  // is taken as 0, so -3 becomes 1.
  _battleConditionsStorage->SetAttemptsOnCurrentBoss(std::max(0, _battleConditionsStorage->AttemptsOnCurrentBoss()) + 1);

  const auto row = _bossDataProvider->GetBossData(mapId);
  if (!row) {
    engine::Log::Error(fmt::format("Boss data for map {0} could not be found.", mapId));
    return;
  }
  const auto saved = _fightStorage->GeneratedBossFightData();
  const bool hasSaved = saved && saved->power > 0;
  // The limit for a saved gang: a PowerFactor of 1.2 and a player maximum of 1000 give 1200. A
  // newly generated gang is not measured against it.
  const float cap = row->PowerFactor * static_cast<float>(MaxPlayerPower());

  MobData gang;
  // Past this test saved is not null, which both branches below rely on.
  if (!hasSaved || !IsValidSavedLineup(saved.get(), *row)) {
    gang = GenerateAndSave(*row);
  } else if (saved->power <= cap) {
    gang = _mobGenerationService->GenerateForBossfightFromInfo(*saved);
  } else {
    // Corrected again at every attempt while the cap stays below the saved power and the factor above 1;
    // each attempt then meets the cap times the factor, which is what the correction aims at.
    auto corrected = std::make_shared<MobInfo>(*saved);
    // Set on a copy, so the stored record stays as it is until the save below; the ids are kept.
    // The result is cut to a whole number: a cap of 1001 and a factor of 1.5 give 1501.
    corrected->power = static_cast<float>(
        static_cast<std::int32_t>(cap * _factors.Get(EMiscType::BossPowerCorrectionFactor)));
    // Has to come before the save, which moves corrected away and leaves it null.
    gang = _mobGenerationService->GenerateForBossfightFromInfo(*corrected);
    _fightStorage->SetBossFightData(std::move(corrected));
  }
  if (gang.mobsters.empty()) {
    engine::Log::Error(fmt::format("[BossController] The boss gang of map {0} has no characters; the fight is not started.",
                                   mapId));
    return;
  }

  FightData fight;
  // Empties gang, so the check for characters has to stand above this line.
  fight.mobData = std::move(gang);
  fight.dialogueStart = row->DialogueStart;
  fight.dialogeEndWin = row->DialogueEndWin;
  fight.dialogeEndLose = row->DialogueEndLose;
  fight.MechanicName = EMechanicName::BossFight;
  if (!_fightEntrance) {
    engine::Log::Error("[BossController] No fight entrance is bound; the boss fight is not started.");
    return;
  }
  _fightEntrance->EnterFight(std::move(fight));
}
