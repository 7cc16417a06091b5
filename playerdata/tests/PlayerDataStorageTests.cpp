/*
 * Exercises a single model's storage without a controller or save files: how its model is
 * described, cached as JSON, replaced and announced to listeners. Most tests share a fixture whose
 * journal collects both the storage's own hooks and its events, so one list shows their relative
 * order. Edits are made directly on the model and stay unseen by the cached JSON until the storage
 * is told of a change. The last test builds a real container around the sample storage and reaches
 * it through two interfaces.
 */
#include "playerdata/AbstractPlayerDataStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "playerdata/example/PlayerInfoStorage.h"
#include "playerdata/tests/TestModels.h"

namespace player_data_storage_tests {

using PlayerDataTests::CoinsReward;
using PlayerDataTests::EMood;
using PlayerDataTests::ProfileModel;
using PlayerDataTests::TestStorage;
using PlayerDataTests::WalletModel;
using ::testing::ElementsAre;

TEST(ModelTypeTest, NamesTheModelAndBuildsItsDefaults) {
  const ModelType type = ModelType::Of<WalletModel>();
  EXPECT_EQ(type.Name(), "WalletModel");
  EXPECT_EQ(type.FullName(), "PlayerDataTests.Models.WalletModel");
  EXPECT_EQ(type, ModelType::Of<WalletModel>());
  EXPECT_FALSE(type == ModelType::Of<ProfileModel>());

  // An assertion rather than an expectation, because the next line dereferences the same cast.
  ASSERT_TRUE(type.CreateDefault().As<WalletModel>());
  EXPECT_EQ(type.CreateDefault().As<WalletModel>()->Tags, std::vector<std::string>{"starter"});
  // The document of a model without a file: plain settings, so the enumeration is a number and no tags.
  EXPECT_EQ(engine::json::Write(type.DefaultDocument()),
            R"({"Version":"1.2.0","Gold":0,"Mood":0,"Tags":["starter"],"Rewards":[],"Pending":null})");
}

// Has its fields declared but no registered type name, which is enough for ModelType::Of to throw.
struct Loose {
  int a = 0;
  DROMAK_RECORD(Loose, a)
};

TEST(ModelTypeTest, AnUnregisteredRecordIsNoModelType) {
  EXPECT_THROW(ModelType::Of<Loose>(), engine::InvalidOperation);
}

class StorageTest : public ::testing::Test {
 protected:
  StorageTest() {
    storage.OnModelUpdated().Subscribe([this] { journal.push_back("OnModelUpdated"); });
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage& s) {
      // The event hands over the storage itself, so one handler can serve several storages and
      // tell them apart.
      EXPECT_EQ(&s, &storage);
      journal.push_back("OnDataChanged");
    });
    storage.OnSaveRequested().Subscribe([this](IPlayerDataStorage& s) {
      EXPECT_EQ(&s, &storage);
      journal.push_back("OnSaveRequested");
    });
  }

  // Declared before the storage, which is given its address: members are built in this order and
  // destroyed in reverse, so the journal outlives its writer.
  std::vector<std::string> journal;
  TestStorage<WalletModel> storage{&journal};
  engine::LogCapture log;
};

TEST_F(StorageTest, TheJsonTokenIsCachedUntilTheModelChanges) {
  storage.Edit().Gold = 5;
  storage.InvokeOnChange();
  storage.Edit().Gold = 7;
  storage.InvokeOnChange();
  const auto first = storage.GetJsonToken();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->at("Gold"), 7);
  // Compares the pointers, not the contents: a rebuilt token with equal values would fail here.
  EXPECT_EQ(storage.GetJsonToken(), first) << "no change: the very same object";

  // A save request changes nothing in the model, so the object stays.
  storage.Edit().Gold = 8;
  // The model now holds 8 while the token still says 7: editing or asking for a save does not
  // refresh it, only a reported change does.
  storage.InvokeSaveRequest();
  EXPECT_EQ(storage.GetJsonToken(), first);

  storage.InvokeOnChange();
  const auto second = storage.GetJsonToken();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->at("Gold"), 8);
  EXPECT_EQ(first->at("Gold"), 7) << "a holder of the old object keeps what it read";

  storage.Edit().Gold = 9;
  // Marking the model dirty is enough to get a new token, without InvokeOnChange.
  storage.SetModelDirty();
  EXPECT_EQ(storage.GetJsonToken()->at("Gold"), 9);
}

TEST_F(StorageTest, TheJsonTokenIsTheSaveFormWithTheRootTypeTagLast) {
  auto& model = storage.Edit();
  model.Mood = EMood::Sleepy;
  auto coins = std::make_shared<CoinsReward>();
  coins->Amount = 30;
  model.Rewards = {coins};
  storage.InvokeOnChange();
  // Unlike the default document, the save form writes Mood by name and adds type tags. The
  // reward's tag comes first in its object and the root's comes last, so the text is compared, as
  // parsed JSON could hide the order.
  EXPECT_EQ(engine::json::Write(*storage.GetJsonToken()),
            R"({"Version":"1.2.0","Gold":0,"Mood":"Sleepy","Tags":["starter"],)"
            R"("Rewards":[{"$type":"PlayerDataTests.CoinsReward, Dromak.Game","Amount":30,"Purse":"main"}],)"
            R"("Pending":null,"$type":"PlayerDataTests.Models.WalletModel, Dromak.Game"})");
}

TEST_F(StorageTest, TheTokensTextIsWrittenStraightFromTheModelIntoTheCallersBuffer) {
  auto& model = storage.Edit();
  model.Gold = 12;
  auto coins = std::make_shared<CoinsReward>();
  coins->Amount = 30;
  model.Rewards = {coins};
  // The filler gives the buffer ample capacity and old content that must be fully replaced.
  std::string text(4096, 'x');
  const char* const room = text.data();
  // No token has been requested yet, so the text cannot come from a cached one.
  ASSERT_TRUE(storage.WriteJsonTokenText(text));
  EXPECT_EQ(text, engine::json::Write(*storage.GetJsonToken()));
  EXPECT_EQ(text.data(), room) << "written within the buffer's own capacity";

  // Like the token, the text stays until the model changes.
  const std::string first = text;
  storage.Edit().Gold = 13;
  storage.InvokeSaveRequest();
  ASSERT_TRUE(storage.WriteJsonTokenText(text));
  EXPECT_EQ(text, first);
  storage.InvokeOnChange();
  ASSERT_TRUE(storage.WriteJsonTokenText(text));
  EXPECT_NE(text, first);
  EXPECT_EQ(text, engine::json::Write(*storage.GetJsonToken()));
}

TEST_F(StorageTest, WithoutAModelTheTokenIsAbsentWithAWarning) {
  // No Edit call has made a model yet. The old text must be cleared on failure, so a caller that
  // ignores the result does not keep a stale document.
  std::string text = "stale";
  EXPECT_FALSE(storage.WriteJsonTokenText(text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(storage.GetJsonToken(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Model of type WalletModel is null!")) << log.Dump();
  EXPECT_FALSE(storage.GetData());
}

TEST_F(StorageTest, SetDataRunsBothHooksThenOneEventWhileSetDataSilentOnlyValidates) {
  auto loaded = std::make_shared<WalletModel>();
  loaded->Gold = 11;
  storage.SetDataSilent(ModelObject::Of(loaded));
  EXPECT_THAT(journal, ElementsAre("OnValidateData"));
  // The storage holds the very object it was given, not a copy.
  EXPECT_EQ(storage.GetData().As<WalletModel>(), loaded);
  // Reading the token here fills the cache; without it, the check for 12 below would not show that
  // SetData drops an old token.
  EXPECT_EQ(storage.GetJsonToken()->at("Gold"), 11);

  journal.clear();
  auto replaced = std::make_shared<WalletModel>();
  replaced->Gold = 12;
  storage.SetData(ModelObject::Of(replaced));
  // Validation comes before the change hook, and listeners hear last. OnDataChanged is absent:
  // setting a model is not reported as a change made to it.
  EXPECT_THAT(journal, ElementsAre("OnValidateData", "OnModelChanged", "OnModelUpdated"));
  EXPECT_EQ(storage.GetJsonToken()->at("Gold"), 12) << "a replaced model rebuilds the token";

  journal.clear();
  storage.NotifyModelUpdated();
  EXPECT_THAT(journal, ElementsAre("OnModelUpdated"));
}

TEST_F(StorageTest, AModelOfAnotherTypeIsRefusedAndChangesNothing) {
  auto kept = std::make_shared<WalletModel>();
  storage.SetDataSilent(ModelObject::Of(kept));
  // Forgets the validation of the accepted model, so an empty journal below means the refused ones
  // reached no hook.
  journal.clear();

  storage.SetData(ModelObject::Of(std::make_shared<ProfileModel>()));
  storage.SetDataSilent(ModelObject());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(storage.GetData().As<WalletModel>(), kept);
  // The message gives the full name of what was passed, or null for an empty object, but the short
  // name of the expected type.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{
                "SetData: dataObject (PlayerDataTests.Models.ProfileModel) is not of type WalletModel",
                "SetDataSilent: dataObject (null) is not of type WalletModel"}));
}

TEST_F(StorageTest, ChangesAndSaveRequestsReachTheControllerInOrder) {
  storage.Edit().Gold = 1;
  storage.InvokeOnChange();
  storage.InvokeSaveRequest();
  // Listeners of OnDataChanged run before the storage's own OnChangeInvoked hook.
  EXPECT_THAT(journal, ElementsAre("OnDataChanged", "OnChangeInvoked", "OnSaveRequested"));
}

TEST_F(StorageTest, DisposeDropsSaveRequestAndModelUpdateHandlersButKeepsDataChanged) {
  storage.Dispose();
  storage.Edit();
  storage.InvokeSaveRequest();
  storage.NotifyModelUpdated();
  storage.InvokeOnChange();
  // The save request and the model update leave no entry, though both were raised after Dispose;
  // the change still reaches its listener and the hook.
  EXPECT_THAT(journal, ElementsAre("OnDataChanged", "OnChangeInvoked"));
}

TEST(PlayerInfoExampleTest, TheSampleStorageIsOneInstanceBehindItsInterfaces) {
  engine::di::Container container;
  PlayerDataExample::PlayerInfoExampleInstaller installer;
  container.Build({&installer});
  const auto info = container.Resolve<PlayerDataExample::IPlayerInfoStorage>();
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  // A cross-cast between the two interfaces: it gives the same address only if both resolve to one
  // object.
  EXPECT_EQ(dynamic_cast<PlayerDataExample::IPlayerInfoStorage*>(storages[0].get()), info.get());

  int changes = 0;
  storages[0]->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  info->SetNickname("Ada Lovelace");
  info->SetLevel(4);
  // Each setter reports its own change, so two calls count 2.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(info->Nickname(), "Ada Lovelace");
  EXPECT_EQ(engine::json::Write(*storages[0]->GetJsonToken()),
            R"({"Version":"0.1.0","Nickname":"Ada Lovelace","Level":4,)"
            R"("$type":"PlayerDataExample.Models.PlayerInfoModel, Dromak.Game"})");
}

}  // namespace player_data_storage_tests
