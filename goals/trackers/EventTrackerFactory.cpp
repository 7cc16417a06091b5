/*
 * Turns a tracker kind into either a newly built tracker or the type of the data record that
 * tracker keeps. Creation looks up a table keyed by class name, while the record type comes from a
 * switch on the enum, so a new kind has to be entered in both. An unmapped kind is reported in the
 * error log and answered with a null pointer, which callers have to check for.
 */
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/trackers/EventTracker.h"
#include "goals/trackers/TileLevelTrackers.h"

namespace {

using Constructor = std::unique_ptr<EventTracker> (*)();

// Each instantiation is a plain function of the same signature, so the addresses fit in one table.
// T has to be default constructible and convertible to the base through its pointer, or the return
// does not compile.
template <class T>
std::unique_ptr<EventTracker> Construct() {
  return std::make_unique<T>();
}

// Key and class come from one token, so they cannot drift apart: Win becomes {"EventTracker_Win",
// &Construct<EventTracker_Win>}. A kind without such a class fails to compile.
#define DROMAK_TRACKER_CLASS(Kind) {"EventTracker_" #Kind, &Construct<EventTracker_##Kind>}

// Every tracker class by its name, "EventTracker_" and the kind's member name; Ignore has none.
const std::unordered_map<std::string, Constructor>& TrackerClasses() {
  // The function-local static is built on the first call and shared by later ones, so the returned
  // reference stays valid until static destruction.
  static const std::unordered_map<std::string, Constructor> classes = {
      DROMAK_TRACKER_CLASS(None),
      DROMAK_TRACKER_CLASS(Own),
      DROMAK_TRACKER_CLASS(Collect),
      DROMAK_TRACKER_CLASS(ReachLevel),
      DROMAK_TRACKER_CLASS(ReachMap),
      DROMAK_TRACKER_CLASS(ReachTile),
      DROMAK_TRACKER_CLASS(PassTile),
      DROMAK_TRACKER_CLASS(BuyKiosk),
      DROMAK_TRACKER_CLASS(BuyBusiness),
      DROMAK_TRACKER_CLASS(UpgradeKiosk),
      DROMAK_TRACKER_CLASS(UpgradeBusiness),
      DROMAK_TRACKER_CLASS(UpgradeKioskTotal),
      DROMAK_TRACKER_CLASS(UpgradeBusinessTotal),
      DROMAK_TRACKER_CLASS(GetKiosk),
      DROMAK_TRACKER_CLASS(ClaimKiosk),
      DROMAK_TRACKER_CLASS(ReclaimKiosk),
      DROMAK_TRACKER_CLASS(RecieveDromak),
      DROMAK_TRACKER_CLASS(UpgradeDromak),
      DROMAK_TRACKER_CLASS(MergeDromak),
      DROMAK_TRACKER_CLASS(BuyGoods),
      DROMAK_TRACKER_CLASS(SellGoods),
      DROMAK_TRACKER_CLASS(BuyInShop),
      DROMAK_TRACKER_CLASS(UpgradeHome),
      DROMAK_TRACKER_CLASS(QuestComplete),
      DROMAK_TRACKER_CLASS(Win),
      DROMAK_TRACKER_CLASS(ClaimReward),
      DROMAK_TRACKER_CLASS(WinBoss),
      DROMAK_TRACKER_CLASS(PlayMinigames),
      DROMAK_TRACKER_CLASS(WinSmall),
      DROMAK_TRACKER_CLASS(UpgradeDromak_Levels),
      DROMAK_TRACKER_CLASS(Upgrade_N_Dromaks_Levels),
      DROMAK_TRACKER_CLASS(GetVovurido),
      DROMAK_TRACKER_CLASS(Spend),
      DROMAK_TRACKER_CLASS(SpendShop),
      DROMAK_TRACKER_CLASS(ThrowDouble),
      DROMAK_TRACKER_CLASS(OwnANDPay),
      DROMAK_TRACKER_CLASS(UpgradeKioskbyGoodsID),
      DROMAK_TRACKER_CLASS(Authority),
      DROMAK_TRACKER_CLASS(PassTutor),
      DROMAK_TRACKER_CLASS(QuestReadyToComplete),
      DROMAK_TRACKER_CLASS(QuestStarted),
      DROMAK_TRACKER_CLASS(BattlePassHUDButtonFirstShow),
      DROMAK_TRACKER_CLASS(OpenDistrictSelection),
  };
  return classes;
}

#undef DROMAK_TRACKER_CLASS

}  // namespace

std::unique_ptr<EventTracker> EventTracker::CreateEventTracker(EEventTrackerType type) {
  // The enum's text has to equal the token used in the table, case included. If a member is
  // renamed in the enum and the switch but not in the table, everything still compiles and this
  // lookup fails at run time.
  const std::string name = "EventTracker_" + engine::Enum::ToString(type);
  const auto& classes = TrackerClasses();
  const auto found = classes.find(name);
  // Ignore ends here too, as it has no table entry: asking for it logs an error and yields null.
  if (found == classes.end()) {
    engine::Log::Error("[EventTrackerFactory] Type not found: " + name);
    return nullptr;
  }
  return found->second();
}

// The result points at a type_info object that lives until the program ends, so nobody has to free
// it.
const std::type_info* EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType type) {
  using T = EEventTrackerType;
  // Without a default label, a value that has no case leaves the switch and reaches the log below.
  switch (type) {
    // These kinds use the base record itself, with no fields of their own.
    case T::None:
    case T::ReachLevel:
    case T::OwnANDPay:
      return &typeid(EventTrackerData);
    case T::Own: return &typeid(EventTracker_Own::Data);
    case T::Collect: return &typeid(EventTracker_Collect::Data);
    case T::ReachMap: return &typeid(EventTracker_ReachMap::Data);
    case T::ReachTile: return &typeid(EventTracker_ReachTile::Data);
    case T::PassTile: return &typeid(EventTracker_PassTile::Data);
    // Both kinds map to one record type, so the type alone does not tell them apart.
    case T::BuyKiosk:
    case T::BuyBusiness:
      return &typeid(EventTracker_BuyTile::Data);
    // All four classes derive from EventTracker_UpgradeTile and inherit its Data, so one record
    // type serves levels and upgrade totals alike.
    case T::UpgradeKiosk:
    case T::UpgradeBusiness:
    case T::UpgradeKioskTotal:
    case T::UpgradeBusinessTotal:
      return &typeid(EventTracker_UpgradeTile::Data);
    case T::GetKiosk: return &typeid(EventTracker_GetKiosk::Data);
    case T::ClaimKiosk: return &typeid(EventTracker_ClaimKiosk::Data);
    case T::ReclaimKiosk: return &typeid(EventTracker_ReclaimKiosk::Data);
    case T::RecieveDromak: return &typeid(EventTracker_RecieveDromak::Data);
    case T::UpgradeDromak: return &typeid(EventTracker_UpgradeDromak::Data);
    case T::MergeDromak: return &typeid(EventTracker_MergeDromak::Data);
    case T::BuyGoods: return &typeid(EventTracker_BuyGoods::Data);
    case T::SellGoods: return &typeid(EventTracker_SellGoods::Data);
    case T::BuyInShop: return &typeid(EventTracker_BuyInShop::Data);
    case T::UpgradeHome: return &typeid(EventTracker_UpgradeHome::Data);
    case T::QuestComplete: return &typeid(EventTracker_QuestComplete::Data);
    case T::Win: return &typeid(EventTracker_Win::Data);
    case T::ClaimReward: return &typeid(EventTracker_ClaimReward::Data);
    // Null is the regular answer here, so it returns before the error log.
    case T::Ignore: return nullptr;
    case T::WinBoss: return &typeid(EventTracker_WinBoss::Data);
    case T::PlayMinigames: return &typeid(EventTracker_PlayMinigames::Data);
    case T::WinSmall: return &typeid(EventTracker_WinSmall::Data);
    case T::UpgradeDromak_Levels: return &typeid(EventTracker_UpgradeDromak_Levels::Data);
    case T::Upgrade_N_Dromaks_Levels: return &typeid(EventTracker_Upgrade_N_Dromaks_Levels::Data);
    case T::GetVovurido: return &typeid(EventTracker_GetVovurido::Data);
    case T::Spend: return &typeid(EventTracker_Spend::Data);
    case T::SpendShop: return &typeid(EventTracker_SpendShop::Data);
    case T::ThrowDouble: return &typeid(EventTracker_ThrowDouble::Data);
    case T::UpgradeKioskbyGoodsID: return &typeid(EventTracker_UpgradeKioskbyGoodsID::Data);
    case T::Authority: return &typeid(EventTracker_Authority::Data);
    case T::PassTutor: return &typeid(EventTracker_PassTutor::Data);
    case T::QuestReadyToComplete: return &typeid(EventTracker_QuestReadyToComplete::Data);
    case T::QuestStarted: return &typeid(EventTracker_QuestStarted::Data);
    case T::BattlePassHUDButtonFirstShow: return &typeid(EventTracker_BattlePassHUDButtonFirstShow::Data);
    case T::OpenDistrictSelection: return &typeid(EventTracker_OpenDistrictSelection::Data);
  }
  engine::Log::Error("[EventTrackerTypeExtensions] GetTrackerDataType: No data type mapping found for EEventTrackerType." +
                     engine::Enum::ToString(type) + ". Please add it to the switch statement.");
  return nullptr;
}
