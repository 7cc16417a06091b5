#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/serialization/Record.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Small save models for the playerdata tests: one with an enumeration and polymorphic members, and a
// second one to sit beside it in a save folder.
namespace PlayerDataTests {

DROMAK_ENUM(EMood, std::int32_t, Calm = 0, Angry = 1, Sleepy = 2)

struct Reward {
  virtual ~Reward() = default;
  std::int32_t Amount = 0;
  DROMAK_RECORD(Reward, Amount)
};
struct CoinsReward : Reward {
  std::string Purse = "main";
  DROMAK_DERIVED_RECORD(CoinsReward, Reward, Purse)
};
struct ChestReward : Reward {
  std::int32_t Keys = 0;
  DROMAK_DERIVED_RECORD(ChestReward, Reward, Keys)
};
// Derives from Reward but is not in the type registry: a "$type" may never make one.
struct HiddenReward : Reward {
  std::string Payload;
  DROMAK_DERIVED_RECORD(HiddenReward, Reward, Payload)
};

struct WalletModel {
  std::string Version = "1.2.0";
  std::int64_t Gold = 0;
  EMood Mood = EMood::Calm;
  std::vector<std::string> Tags = {"starter"};
  std::vector<std::shared_ptr<Reward>> Rewards;
  std::shared_ptr<Reward> Pending;
  DROMAK_RECORD(WalletModel, Version, Gold, Mood, Tags, Rewards, Pending)
};

struct ProfileModel {
  std::string Version = "1.0.0";
  std::string Name = "Guest";
  DROMAK_RECORD(ProfileModel, Version, Name)
};

// Not a save model: a registered record that no storage holds.
struct UnrelatedRecord {
  std::string Command;
  DROMAK_RECORD(UnrelatedRecord, Command)
};

// A storage that exposes the protected operations and records its hooks.
template <class TModel>
class TestStorage : public AbstractPlayerDataStorage<TModel> {
 public:
  using Base = AbstractPlayerDataStorage<TModel>;
  using Base::InvokeOnChange;
  using Base::InvokeSaveRequest;
  using Base::Model;
  using Base::SetModelDirty;

  explicit TestStorage(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  // Sets the model when it is absent; what a feature storage does before its first change.
  TModel& Edit() {
    if (!Model) Model = std::make_shared<TModel>();
    return *Model;
  }

 protected:
  void OnValidateData() override { Note("OnValidateData"); }
  void OnModelChanged() override { Note("OnModelChanged"); }
  void OnChangeInvoked() override { Note("OnChangeInvoked"); }

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(what);
  }
  std::vector<std::string>* journal_;
};

}  // namespace PlayerDataTests

DROMAK_TYPE(PlayerDataTests::EMood, "PlayerDataTests.EMood")
DROMAK_TYPE(PlayerDataTests::Reward, "PlayerDataTests.Reward")
DROMAK_TYPE(PlayerDataTests::CoinsReward, "PlayerDataTests.CoinsReward")
DROMAK_TYPE(PlayerDataTests::ChestReward, "PlayerDataTests.ChestReward")
DROMAK_TYPE(PlayerDataTests::WalletModel, "PlayerDataTests.Models.WalletModel")
DROMAK_TYPE(PlayerDataTests::ProfileModel, "PlayerDataTests.Models.ProfileModel")
DROMAK_TYPE(PlayerDataTests::UnrelatedRecord, "PlayerDataTests.UnrelatedRecord")
