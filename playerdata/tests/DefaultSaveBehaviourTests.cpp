#include "playerdata/DefaultSaveBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/tests/TestModels.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingFileLayer.h"

namespace default_save_behaviour_tests {

using PlayerDataTests::ChestReward;
using PlayerDataTests::CoinsReward;
using PlayerDataTests::EMood;
using PlayerDataTests::ProfileModel;
using PlayerDataTests::TestStorage;
using PlayerDataTests::WalletModel;

constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* kIv = "ABCDEFGHIJKLMNOP";

// Passes through to the real cipher until told to fail.
class FailingEncryption : public IEncryption {
 public:
  std::string Encrypt(std::string_view text) override {
    if (fail) throw engine::CryptographicError("cipher unavailable");
    return aes.Encrypt(text);
  }
  void EncryptInto(std::string_view text, std::string& out) override {
    if (fail) throw engine::CryptographicError("cipher unavailable");
    aes.EncryptInto(text, out);
  }
  std::string Decrypt(std::string_view base64) override { return aes.Decrypt(base64); }
  engine::Bytes Encrypt(engine::ByteView plain) override { return aes.Encrypt(plain); }
  engine::Bytes Decrypt(engine::ByteView cipher) override { return aes.Decrypt(cipher); }

  bool fail = false;
  AESEncryption aes{kKey, kIv};
};

class SaveBehaviourTest : public ::testing::TestWithParam<bool> {
 protected:
  SaveBehaviourTest() {
    settings->savePlayerDataFolderName = "Saves";
    settings->encryptionEnabled = GetParam();
    behaviour = MakeBehaviour();
  }

  // A new behaviour on the same folder: what the next run of the app sees.
  std::unique_ptr<DefaultSaveBehaviour> MakeBehaviour() {
    return std::make_unique<DefaultSaveBehaviour>(encryption, settings);
  }
  bool Encrypted() const { return GetParam(); }
  std::string WalletPath() const { return behaviour->SaveDirectoryPath() + "/WalletModel.save"; }
  std::string ReadPlain(const std::string& path) const {
    const std::string text = engine::fs::ReadAllText(path);
    return Encrypted() ? encryption->Decrypt(text) : text;
  }
  std::string Sealed(const std::string& json) const {
    return Encrypted() ? encryption->aes.Encrypt(json) : json;
  }

  // A model with every kind of member the save form treats specially.
  void FillWallet() {
    auto& model = wallet.Edit();
    model.Gold = 9000000000LL;
    model.Mood = EMood::Angry;
    model.Tags.clear();
    auto coins = std::make_shared<CoinsReward>();
    coins->Amount = 50;
    coins->Purse = "bank";
    auto chest = std::make_shared<ChestReward>();
    chest->Amount = 1;
    chest->Keys = 3;
    model.Rewards = {coins, chest};
    model.Pending = std::make_shared<ChestReward>();
    wallet.InvokeOnChange();
  }

  engine::TestDataFolder folder;
  engine::LogCapture log;
  std::shared_ptr<FailingEncryption> encryption = std::make_shared<FailingEncryption>();
  std::shared_ptr<PlayerDataStorageSettings> settings = std::make_shared<PlayerDataStorageSettings>();
  std::unique_ptr<DefaultSaveBehaviour> behaviour;
  TestStorage<WalletModel> wallet;
  TestStorage<ProfileModel> profile;
};

INSTANTIATE_TEST_SUITE_P(EncryptionOffAndOn, SaveBehaviourTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

TEST_P(SaveBehaviourTest, AModelRoundTripsThroughItsFile) {
  EXPECT_EQ(behaviour->SaveDirectoryPath(), engine::Application::PersistentDataPath() + "/Saves");
  EXPECT_TRUE(engine::fs::DirectoryExists(behaviour->SaveDirectoryPath()));
  FillWallet();
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();

  const std::string json = behaviour->SerializeObject(wallet);
  EXPECT_EQ(json, R"({"Version":"1.2.0","Gold":9000000000,"Mood":"Angry","Tags":[],"Rewards":[)"
                  R"({"$type":"PlayerDataTests.CoinsReward, Dromak.Game","Amount":50,"Purse":"bank"},)"
                  R"({"$type":"PlayerDataTests.ChestReward, Dromak.Game","Amount":1,"Keys":3}],)"
                  R"("Pending":{"$type":"PlayerDataTests.ChestReward, Dromak.Game","Amount":0,"Keys":0}})");
  const std::string onDisk = engine::fs::ReadAllText(WalletPath());
  if (Encrypted()) {
    EXPECT_EQ(onDisk.find_first_of("{\n\r "), std::string::npos) << "one line of Base64: " << onDisk;
    EXPECT_EQ(encryption->Decrypt(onDisk), json);
  } else {
    EXPECT_EQ(onDisk, json);
  }
  EXPECT_FALSE(engine::fs::FileExists(WalletPath() + ".tmp"));

  const auto next = MakeBehaviour();
  EXPECT_EQ(next->LoadRawJson(wallet), json);
  const auto loaded = next->LoadObject(wallet).As<WalletModel>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Gold, 9000000000LL);
  EXPECT_EQ(loaded->Mood, EMood::Angry);
  EXPECT_TRUE(loaded->Tags.empty()) << "a read list replaces the constructed default";
  ASSERT_EQ(loaded->Rewards.size(), 2u);
  ASSERT_TRUE(dynamic_cast<CoinsReward*>(loaded->Rewards[0].get()));
  EXPECT_EQ(dynamic_cast<CoinsReward&>(*loaded->Rewards[0]).Purse, "bank");
  ASSERT_TRUE(dynamic_cast<ChestReward*>(loaded->Rewards[1].get()));
  EXPECT_EQ(dynamic_cast<ChestReward&>(*loaded->Rewards[1]).Keys, 3);
  EXPECT_TRUE(dynamic_cast<ChestReward*>(loaded->Pending.get()));

  EXPECT_FALSE(next->LoadObject(profile)) << "no file, no model";
  EXPECT_FALSE(next->LoadRawJson(profile));
}

TEST_P(SaveBehaviourTest, AnUnchangedModelIsWrittenOncePerRun) {
  wallet.Edit().Gold = 1;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  engine::fs::DeleteFile(WalletPath());
  behaviour->SaveObject(wallet);
  EXPECT_FALSE(engine::fs::FileExists(WalletPath())) << "the skip compares with memory, not the disk";

  wallet.Edit().Gold = 2;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  EXPECT_EQ(ReadPlain(WalletPath()), behaviour->SerializeObject(wallet));

  behaviour->DeleteSaveDirectory();
  EXPECT_FALSE(engine::fs::DirectoryExists(behaviour->SaveDirectoryPath()));
  behaviour->DeleteSaveDirectory();  // nothing left to delete
  behaviour->CreateSaveDirectory();
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  EXPECT_TRUE(engine::fs::FileExists(WalletPath())) << "after a deletion the first write reaches the disk";

  // A new run writes its first save of the model even when the file already holds that text.
  engine::fs::DeleteFile(WalletPath());
  MakeBehaviour()->SaveObject(wallet);
  EXPECT_TRUE(engine::fs::FileExists(WalletPath()));
}

// The periodic save runs on the main thread while the game plays: once the model's file, buffers and the
// writer's spares exist, writing a changed model allocates nothing there, and each text still lands.
// (The wallet without rewards: a polymorphic member's type tag is text the serialiser makes.)
TEST_P(SaveBehaviourTest, AWarmSaveOfAChangedModelAllocatesNothingAndLands) {
  wallet.Edit().Tags = {"starter", "a tag long enough to live outside the small-string buffer"};
  // Saves the wallet with that much gold, counting the save's allocations, and checks that its text landed.
  std::vector<std::size_t> allocations;
  const auto save = [&](std::int64_t gold) {
    wallet.Edit().Gold = gold;
    {
      testing_support::AllocationScope scope;
      behaviour->SaveObject(wallet);
      allocations.push_back(scope.Count());
    }
    behaviour->WaitForPendingWrites();
    EXPECT_EQ(ReadPlain(WalletPath()), behaviour->SerializeObject(wallet)) << gold;
  };
  for (std::int64_t gold = 1000001; gold <= 1000005; ++gold) save(gold);
  // The first two saves make the buffers that the later ones take turns with.
  EXPECT_GT(allocations[0], 0u);
  EXPECT_THAT(std::vector(allocations.begin() + 2, allocations.end()), ::testing::Each(0u));

  // A text that grows by a digit at a time past the longest saved so far still fits the room kept.
  allocations.clear();
  for (std::int64_t gold = 10000000; gold <= 1000000000000; gold *= 10) save(gold);
  EXPECT_THAT(allocations, ::testing::Each(0u));
}

// Saves that outrun a slow disk: each model keeps one write waiting, which takes the text of every newer
// save, so however many saves come while the disk is busy none allocates, the disk writes each model's
// newest text once more, and the handler hears of those writes alone.
TEST_P(SaveBehaviourTest, SavesBehindASlowDiskWaitAsOneWriteOfEachModelAndAllocateNothing) {
  auto files = std::make_shared<testing_support::RecordingFileLayer>(behaviour->SaveDirectoryPath());
  DefaultSaveBehaviour held(encryption, settings, files);
  std::vector<std::string> ended;
  held.SetWriteEndedHandler([&ended](const ModelType& type, std::exception_ptr failure) {
    ended.push_back(type.Name() + (failure ? " failed" : " ok"));
  });
  wallet.Edit().Tags = {"starter", "a tag long enough to live outside the small-string buffer"};
  const auto save = [&](int round) {
    wallet.Edit().Gold = 1000000 + round;
    held.SaveObject(wallet);
    profile.Edit().Name = round % 2 ? "Guest of the first district" : "Guest of the second district";
    held.SaveObject(profile);
  };
  save(0);
  held.WaitForPendingWrites();
  files->ClearCalls();
  ended.clear();

  // The disk is busy with the wallet's write while the saves go on.
  files->HoldNextCreate();
  wallet.Edit().Gold = 1;
  held.SaveObject(wallet);
  files->WaitUntilHeld();
  std::size_t allocations = 0;
  {
    testing_support::AllocationScope scope;
    for (int round = 1; round <= 100; ++round) save(round);
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(held.LoadObject(wallet).As<WalletModel>()->Gold, 1000100) << "a read sees the newest text";

  files->Release();
  held.WaitForPendingWrites();
  const std::vector<std::string> calls = files->Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "create WalletModel.save.tmp"), 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "create ProfileModel.save.tmp"), 1);
  EXPECT_THAT(ended, ::testing::ElementsAre("WalletModel ok", "ProfileModel ok"))
      << "the write the disk was busy with was no longer the wallet's newest";
  const auto next = MakeBehaviour();
  EXPECT_EQ(next->LoadObject(wallet).As<WalletModel>()->Gold, 1000100);
  EXPECT_EQ(next->LoadObject(profile).As<ProfileModel>()->Name, "Guest of the second district");
}

// A crash while the temporary file is being written leaves that file torn and the save file whole; a
// crash after the replace leaves the new file. Either way the next run reads a whole document.
TEST_P(SaveBehaviourTest, AStaleTemporaryFileIsNeverReadAndIsReplacedByTheNextWrite) {
  wallet.Edit().Gold = 10;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  engine::fs::WriteAllText(WalletPath() + ".tmp", Sealed(R"({"Version":"1.2.0","Gold":99)").substr(0, 20));

  auto next = MakeBehaviour();
  EXPECT_EQ(next->LoadObject(wallet).As<WalletModel>()->Gold, 10);

  wallet.Edit().Gold = 11;
  next->SaveObject(wallet);
  next->WaitForPendingWrites();
  EXPECT_FALSE(engine::fs::FileExists(WalletPath() + ".tmp"));
  EXPECT_EQ(MakeBehaviour()->LoadObject(wallet).As<WalletModel>()->Gold, 11);
}

TEST_P(SaveBehaviourTest, AFailedWriteLeavesTheOldFileAndIsNotTakenForWritten) {
  wallet.Edit().Gold = 10;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  const std::string before = engine::fs::ReadAllText(WalletPath());

  // The temporary file cannot be created: a folder stands in its place.
  engine::fs::CreateDirectory(WalletPath() + ".tmp");
  wallet.Edit().Gold = 20;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  EXPECT_TRUE(log.ContainsPart("[DefaultSaveBehaviour] The write of WalletModel failed: ")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_EQ(engine::fs::ReadAllText(WalletPath()), before);
  engine::fs::DeleteDirectory(WalletPath() + ".tmp");

  if (Encrypted()) {
    encryption->fail = true;
    EXPECT_THROW(behaviour->SaveObject(wallet), engine::CryptographicError);
    EXPECT_EQ(engine::fs::ReadAllText(WalletPath()), before);
    encryption->fail = false;
  }

  // The same text again is not skipped: it never reached the disk.
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  EXPECT_EQ(MakeBehaviour()->LoadObject(wallet).As<WalletModel>()->Gold, 20);
  EXPECT_FALSE(engine::fs::FileExists(WalletPath() + ".tmp"));
}

// The disk is written on the writer's thread; until then the model reads as it will be written.
TEST_P(SaveBehaviourTest, AModelOnItsWayToTheDiskReadsAsItWillBeWrittenThenReachesItDurably) {
  wallet.Edit().Gold = 10;
  behaviour->SaveObject(wallet);
  behaviour->WaitForPendingWrites();
  const std::optional<std::string> before = behaviour->ReadStoredContent(wallet);

  auto files = std::make_shared<testing_support::RecordingFileLayer>(behaviour->SaveDirectoryPath());
  DefaultSaveBehaviour held(encryption, settings, files);
  files->HoldNextCreate();
  wallet.Edit().Gold = 30;
  held.SaveObject(wallet);
  files->WaitUntilHeld();
  EXPECT_EQ(held.LoadObject(wallet).As<WalletModel>()->Gold, 30);
  EXPECT_EQ(held.ReadStoredContent(wallet), Sealed(held.SerializeObject(wallet)));
  EXPECT_EQ(engine::BytesToString(engine::fs::ReadAllBytes(WalletPath())), before) << "not on the disk yet";

  files->Release();
  held.WaitForPendingWrites();
  EXPECT_THAT(files->Calls(),
              ::testing::ElementsAre("create WalletModel.save.tmp", "write WalletModel.save.tmp",
                                     "sync WalletModel.save.tmp", "close WalletModel.save.tmp",
                                     "rename WalletModel.save.tmp WalletModel.save", "sync folder ."));
  EXPECT_EQ(MakeBehaviour()->LoadObject(wallet).As<WalletModel>()->Gold, 30);
}

TEST_P(SaveBehaviourTest, ACloudDocumentWithARootTypeTagReadsAsTheSameModel) {
  FillWallet();
  const std::string written = behaviour->SerializeObject(wallet);
  const engine::Json token = *wallet.GetJsonToken();
  engine::Json foreignModule = token;
  foreignModule["$type"] = "PlayerDataTests.Models.WalletModel, Another.Assembly, Version=1.0.0.0";

  for (const engine::Json& document : {token, foreignModule}) {
    behaviour->SaveRawJson(wallet, engine::json::Write(document));
    const auto loaded = MakeBehaviour()->LoadObject(wallet);
    ASSERT_TRUE(loaded.As<WalletModel>());
    TestStorage<WalletModel> reread;
    reread.SetDataSilent(loaded);
    EXPECT_EQ(behaviour->SerializeObject(reread), written);
  }
}

TEST_P(SaveBehaviourTest, AStorageWithoutAModelWritesNothing) {
  behaviour->SaveObject(wallet);
  EXPECT_FALSE(engine::fs::FileExists(WalletPath()));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[DefaultSaveBehaviour]: модель WalletModel пуста, запись пропущена"))
      << log.Dump();
}

// Every unreadable file fails the read of its own model with an error the controller can report
// ("<type>: <message>"); the model beside it still reads. Nothing crashes, and nothing is built from a
// type the registry does not hold.
TEST_P(SaveBehaviourTest, AnUnreadableFileFailsOnlyItsOwnModel) {
  profile.Edit().Name = "Mara";
  behaviour->SaveObject(profile);
  behaviour->WaitForPendingWrites();
  AESEncryption otherKey("vutsrqponmlkjihgfedcba9876543210", kIv);

  struct Case {
    const char* name;
    std::string content;
  };
  std::vector<Case> cases;
  // Documents that are broken whatever the encryption.
  const std::pair<const char*, std::string> documents[] = {
      {"truncated", R"({"Version":"1.2.0","Gold":)"},
      {"not JSON", "Gold = 12"},
      {"an array", "[1,2,3]"},
      {"a text for a number", R"({"Gold":"lots"})"},
      {"a foreign type", R"({"Pending":{"$type":"System.Diagnostics.Process, System","StartInfo":{}}})"},
      {"an unregistered subtype", R"({"Pending":{"$type":"PlayerDataTests.HiddenReward, Dromak.Game"}})"},
      {"an unrelated registered type",
       R"({"Pending":{"$type":"PlayerDataTests.UnrelatedRecord, Dromak.Game"}})"},
      {"another model at the root", R"({"$type":"PlayerDataTests.Models.ProfileModel, Dromak.Game"})"},
      {"a type tag that is no text", R"({"Rewards":[{"$type":42}]})"},
  };
  for (const auto& [name, json] : documents) cases.push_back({name, Sealed(json)});
  if (Encrypted()) {
    cases.push_back({"plain JSON", R"({"Version":"1.2.0","Gold":5})"});
    cases.push_back({"another key", otherKey.Encrypt(std::string_view(R"({"Version":"1.2.0","Gold":5})"))});
    cases.push_back({"cut Base64", Sealed(R"({"Version":"1.2.0","Gold":5})").substr(0, 20)});
    cases.push_back({"not Base64", "%%%%"});
    cases.push_back({"empty", ""});
  } else {
    cases.push_back({"an encrypted file", encryption->aes.Encrypt(R"({"Version":"1.2.0","Gold":5})")});
    cases.push_back({"binary", std::string("\x00\xff\xfe{", 4)});
  }

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::fs::WriteAllText(WalletPath(), c.content);
    auto next = MakeBehaviour();
    try {
      next->LoadObject(wallet);
      ADD_FAILURE() << "read a model";
    } catch (const engine::Exception& e) {
      EXPECT_FALSE(e.Message().empty());
      EXPECT_FALSE(engine::ExceptionFullText(e).empty());
    }
    EXPECT_EQ(next->LoadObject(profile).As<ProfileModel>()->Name, "Mara");
  }
}

TEST_P(SaveBehaviourTest, AFileOfNullOrNothingGivesNoModel) {
  engine::fs::WriteAllText(WalletPath(), Sealed("null"));
  EXPECT_FALSE(behaviour->LoadObject(wallet));
  if (!Encrypted()) {
    engine::fs::WriteAllText(WalletPath(), "");
    EXPECT_EQ(behaviour->LoadRawJson(wallet), "") << "the controller counts an empty text as no file";
    EXPECT_FALSE(behaviour->LoadObject(wallet));
  }
}

TEST(DefaultSaveBehaviourInjectionTest, TheContainerBuildsItFromTheCipherAndTheSettings) {
  engine::TestDataFolder folder;
  engine::di::Container container;
  auto settings = std::make_shared<PlayerDataStorageSettings>();
  settings->savePlayerDataFolderName = "Injected";
  container.BindInstance(settings);
  container.BindInterfacesTo<AESEncryption>().AsSingle().WithArguments(EncryptionSettings{kKey, kIv});
  container.BindInterfacesTo<DefaultSaveBehaviour>().AsSingle();
  const auto behaviour = container.Resolve<IPlayerDataSaveLoadBehaviour>();
  EXPECT_EQ(behaviour->SaveDirectoryPath(), folder.Path() + "/Injected");

  TestStorage<ProfileModel> profile;
  profile.Edit().Name = "Mara";
  behaviour->SaveObject(profile);
  behaviour->WaitForPendingWrites();
  EXPECT_EQ(AESEncryption(kKey, kIv).Decrypt(
                engine::fs::ReadAllText(folder.Path() + "/Injected/ProfileModel.save")),
            R"({"Version":"1.0.0","Name":"Mara"})");
}

}  // namespace default_save_behaviour_tests
