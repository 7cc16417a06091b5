/*
 * Takes an embedded configuration from activation to typed reads, with payloads coming from baked
 * assets, from local files in the data folder or from the shipped tables. Tests on the fixture
 * first prepare settings and files, then activate, and only then read, because activation decides
 * which source answers for a config. The fixture records the announcements of start, finish and
 * baked fallback, so a test can compare them with what the getters return. Storage configs add a
 * second step: their local file is a wrapper whose hash leads to the payload file. The payload
 * codec and the wrapper check are also tested on their own, without activation.
 */
#include "config/EmbeddedRemoteConfigs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BuildingsData.h"
#include "config/BakedConfigPayloadCodec.h"
#include "config/RemoteConfigsSettings.h"
#include "config/MiscInfoData.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/codec/Gzip.h"
#include "engine/fs/Directory.h"
#include "engine/task/Task.h"
#include "goals/quests/QuestDataRaw.h"
#include "goals/quests/QuestDialogueData.h"

namespace embedded_remote_configs_tests {

using config_test::kBadge;
using Buildings = std::vector<BuildingsData>;
using MiscRows = std::vector<MiscInfoData>;

// The members are built before the constructor body subscribes, so the announcements of the first
// activation are already recorded. The tests share one cipher with configs_, which is why files
// they encrypt can be read back by it.
class EmbeddedRemoteConfigsTest : public ::testing::Test {
 protected:
  EmbeddedRemoteConfigsTest() {
    configs_.OnFetchStarted().Subscribe([this] { events_.push_back("started"); });
    // Both arguments are folded into one string, such as "done true 0", so a single vector
    // comparison checks the order of the events together with their values.
    configs_.OnFetchDone().Subscribe([this](bool ok, std::int32_t ms) {
      events_.push_back(std::string("done ") + (ok ? "true " : "false ") + std::to_string(ms));
    });
    configs_.OnBakedFallbackUsed().Subscribe([this] { ++bakedNotices_; });
  }

  // Settings of the given configs, each baked with `baked` when that is not null.
  std::shared_ptr<RemoteConfigsSettings> Settings(std::vector<ERemoteConfigs> plain,
                                                  std::vector<ERemoteConfigs> storage = {}) {
    return config_test::MakeSettings(std::move(plain), std::move(storage));
  }
  // Appends an entry and leaves earlier ones in place. The config must also be listed in the
  // settings, as plain or storage, because a read of an unlisted config is refused.
  static void Bake(RemoteConfigsSettings& settings, ERemoteConfigs config, std::string_view text) {
    settings._bakedFallbacks.push_back({config, ConfigAsset::FromText("baked", text)});
  }
  // The task is expected to be complete on return, so its result is read at once with no update
  // loop to drive it. The badge is the one the local file helpers use, and it becomes part of the
  // file name: "1.2.3" gives names starting with v1_2_3_.
  bool Activate(std::shared_ptr<RemoteConfigsSettings> settings) {
    auto task = configs_.TryActivateFromLocal(std::move(settings), std::string(kBadge));
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Declared first, so the temporary data folder is in place before the other members are built
  // and outlives them.
  engine::TestDataFolder data_;
  // Has to stay above configs_, whose initializer takes this pointer.
  std::shared_ptr<IEncryption> encryption_ = config_test::MakeEncryption();
  EmbeddedRemoteConfigs configs_{encryption_};
  std::vector<std::string> events_;
  // Counts the notices that a baked payload was used; zero after an activation means that no baked
  // payload stood in.
  int bakedNotices_ = 0;
};

TEST_F(EmbeddedRemoteConfigsTest, ShippedBakedTablesAnswerOfflineOnAFreshStart) {
  // Has to live until the end of the test, since the build's settings and tables are loaded from
  // the folder it selects.
  config_test::ShippedData shipped;
  EXPECT_TRUE(Activate(RemoteConfigsSettings::LoadBuild()));
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true 0"}));
  // The data folder is new and holds no cache files, so the answers below can come only from baked
  // payloads, and at least one notice must have been sent.
  EXPECT_GT(bakedNotices_, 0);

  const auto misc = configs_.GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(misc);
  // Pins the size of the shipped table: adding or removing a Misc row in the data means changing
  // this number too.
  ASSERT_EQ(misc->size(), 34u);
  const auto cooldown = std::find_if(misc->begin(), misc->end(),
                                     [](const MiscInfoData& row) { return row.Name == "TurnCooldownTime"; });
  ASSERT_NE(cooldown, misc->end());
  EXPECT_EQ(cooldown->Value, engine::Value(std::int64_t{125}));
  // The parse cache answers the same rows again.
  EXPECT_EQ(configs_.GetData<MiscRows>(ERemoteConfigs::Misc), misc);

  // The quest table's rows read both as quests and as dialogue steps.
  const auto quests = configs_.GetData<std::vector<QuestDataRaw>>(ERemoteConfigs::Quests);
  ASSERT_TRUE(quests && !quests->empty());
  EXPECT_EQ(quests->front().Id, "Q_0_01");
  const auto steps = configs_.GetData<std::vector<QuestDialogueData>>(ERemoteConfigs::Quests);
  // Each row of the table yields one object of either type, so both lists have the same length.
  ASSERT_TRUE(steps && steps->size() == quests->size());
  EXPECT_EQ(steps->front().DialogueId1, "DQ_0_01_start");
}

// Four encodings of one table must give the same raw text and the same rows. The settings are
// built anew for each case, so only that case's bytes are listed as the baked fallback.
TEST_F(EmbeddedRemoteConfigsTest, BakedPayloadIsReadInEachOfItsForms) {
  const std::string json = R"([{"ID":"kiosk","CostRUB":250}])";
  const struct {
    const char* name;
    engine::Bytes bytes;
  } cases[] = {
      {"plain JSON", engine::ToBytes(json)},
      {"plain JSON with white space and a byte-order mark",
       engine::ToBytes("\xEF\xBB\xBF \n\t" + json + "\r\n ")},
      {"Base64 AES text", engine::ToBytes("  " + encryption_->Encrypt(json) + "\n")},
      {"AES of gzip", BakedConfigPayloadCodec::Encode(json, *encryption_)},
  };
  for (const auto& c : cases) {
    auto settings = Settings({ERemoteConfigs::Buildings});
    settings->_bakedFallbacks.push_back(
        {ERemoteConfigs::Buildings, ConfigAsset::FromBytes("Buildings", c.bytes)});
    ASSERT_TRUE(Activate(settings));
    // The comparison is with the bare JSON, so the byte-order mark and the surrounding white space
    // must be removed from the raw text itself and not merely skipped by the parser.
    EXPECT_EQ(configs_.GetRawConfig(ERemoteConfigs::Buildings), json) << c.name;
    const auto rows = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
    ASSERT_TRUE(rows) << c.name;
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().ID, "kiosk");
    EXPECT_EQ(rows->front().CostRUB, 250);
  }
}

// A payload is rejected at three stages: its length must be a non-zero multiple of the 16-byte AES
// block, it must decrypt, and the result must be gzip. Lengths 0, 15 and 17 fail at the first
// stage; the 16 and 32 byte inputs get past it and fail on their content.
TEST(BakedConfigPayloadCodec, OnlyWholeBlocksOfEncryptedGzipDecode) {
  const auto cipher = config_test::MakeEncryption();
  IEncryption& encryption = *cipher;
  std::string json;
  ASSERT_TRUE(BakedConfigPayloadCodec::TryDecode(BakedConfigPayloadCodec::Encode("[1,2]", encryption),
                                                 encryption, json));
  EXPECT_EQ(json, "[1,2]");

  // Sixteen plain bytes already fill a block, so padding adds a whole second one and the cipher
  // text has 32 bytes. It decrypts correctly under this key, which leaves the gzip check as the
  // one that must refuse it.
  const engine::Bytes notGzip = encryption.Encrypt(engine::ByteView(engine::ToBytes("0123456789abcdef")));
  ASSERT_EQ(notGzip.size(), 32u);
  engine::Bytes wrongKey = BakedConfigPayloadCodec::Encode("[1]", encryption);
  // The key stays the same; one byte in the first cipher block is altered, so the length still
  // fits and the damage has to be noticed in the content.
  wrongKey[3] ^= 0x5A;
  for (const engine::Bytes& bytes : {engine::Bytes{}, engine::Bytes(15, 1), engine::Bytes(17, 1),
                                     engine::Bytes(16, 0), notGzip, wrongKey}) {
    // Filled beforehand so that the empty string afterwards proves a failed decode clears its
    // output and does not leave the caller with old text.
    json = "left over";
    EXPECT_FALSE(BakedConfigPayloadCodec::TryDecode(bytes, encryption, json)) << bytes.size();
    EXPECT_EQ(json, "");
  }
}

// A wrapper is exactly one JSON object whose own Url and Hash are present and not empty. Names
// match in any letter case, and nested members of the same name are ignored. A repeated member
// counts with its last value, so "h" followed by "" is no wrapper. Null counts as missing, while
// the number 7 is accepted as a hash. Anything but white space after the object disqualifies it.
TEST(EmbeddedConfigResolver, StorageWrapperCheck) {
  const struct {
    const char* json;
    bool wrapper;
  } cases[] = {
      {R"({"Url":"a/b.json","Hash":"h1"})", true},
      {R"({"url":"a","HASH":"h"})", true},
      {R"({"Url":"a","Hash":""})", false},
      {R"({"Url":"a","Hash":"h","Extra":[1,{"Url":""}]})", true},
      {R"({"Url":"a","Hash":"h","Meta":{"Hash":""}})", true},
      {R"({"Url":"a","Hash":"h"} {"x":1})", false},
      {R"({"Url":"a","Hash":"h"} 5)", false},
      {R"({"Url":"a","Hash":"h","Hash":""})", false},
      {R"({"Url":"a","Hash":null})", false},
      {R"({"Url":"a","Hash":7})", true},
      {R"([{"Url":"a","Hash":"h"}])", false},
      {R"({"Url":"a","Hash":"h")", false},
      {"", false},
      {"  \n", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EmbeddedConfigResolver::IsStorageWrapperJson(c.json), c.wrapper) << c.json;
    // Usable means neither a wrapper nor blank; the syntax is not judged here. The object with its
    // closing brace cut off is therefore no wrapper and still passes as usable, and a fault of
    // that kind shows up only when rows are parsed.
    EXPECT_EQ(EmbeddedConfigResolver::IsUsableStoragePayload(c.json),
              !c.wrapper && std::string_view(c.json).find_first_not_of(" \n") != std::string_view::npos)
        << c.json;
  }
}

// Buildings has a cache file under the current badge and Shop only one under "1.2.2". The badge is
// part of the file name, so the older file is not found and Shop answers with its baked "[]".
TEST_F(EmbeddedRemoteConfigsTest, LocalCacheFileWinsOverTheBakedPayload) {
  auto settings = Settings({ERemoteConfigs::Buildings, ERemoteConfigs::Shop});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"baked"}])");
  Bake(*settings, ERemoteConfigs::Shop, R"([])");
  config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Buildings, "", R"([{"ID":"cached"}])");
  // A cache of another badge is not this build's.
  engine::fs::WriteAllText(
      engine::fs::Combine(data_.Path(), RemoteConfigKey::Build("1.2.2", ERemoteConfigs::Shop)),
      encryption_->Encrypt(R"([{"x":1}])"));
  ASSERT_TRUE(Activate(settings));
  EXPECT_EQ(configs_.GetData<Buildings>(ERemoteConfigs::Buildings)->front().ID, "cached");
  EXPECT_EQ(configs_.GetRawConfig(ERemoteConfigs::Shop), "[]");
}

// Covers two kinds of damage, text that was never encrypted and a real cipher text cut to ten
// characters. Neither may stop the activation or reach the caller.
TEST_F(EmbeddedRemoteConfigsTest, UndecryptableCacheFallsBackToTheBakedPayload) {
  auto settings = Settings({ERemoteConfigs::Buildings, ERemoteConfigs::Quests});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"baked"}])");
  Bake(*settings, ERemoteConfigs::Quests, R"([])");
  config_test::WriteLocalFileRaw(ERemoteConfigs::Buildings, "", "this is not a cipher text");
  config_test::WriteLocalFileRaw(ERemoteConfigs::Quests, "", encryption_->Encrypt("x").substr(0, 10));

  engine::LogCapture log;
  ASSERT_TRUE(Activate(settings));
  // Falling back to a baked payload still counts as success, as every listed config ends up with
  // one.
  EXPECT_EQ(events_.back(), "done true 0");
  const auto rows = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->front().ID, "baked");
  // The path and cause inside the brackets are not pinned; this check and the next cover only the
  // fixed text on either side.
  EXPECT_TRUE(log.ContainsPart("[RemoteConfigs] Unreadable cache for Buildings (")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("). Falling back to baked payload."));
  EXPECT_EQ(configs_.GetRawConfig(ERemoteConfigs::Quests), "[]");
}

// The config's own file holds the wrapper, and the payload lies in a second file whose suffix is
// an underscore plus the hash: "abc" leads to "_abc". The raw config is the payload, never the
// wrapper text.
TEST_F(EmbeddedRemoteConfigsTest, StorageConfigReadsThePayloadFileTheWrapperNames) {
  const ERemoteConfigs quests = ERemoteConfigs::Quests;
  const std::string payload = R"([{"Id":"q1","TriggerValue":3,"DialogueId1":"d1"}])";
  auto settings = Settings({}, {quests});
  config_test::WriteLocalFile(*encryption_, quests, "", R"({"Url":"configs/quests.json","Hash":"abc"})");
  config_test::WriteLocalFile(*encryption_, quests, "_abc", payload);
  ASSERT_TRUE(Activate(settings));
  EXPECT_EQ(configs_.GetRawConfig(quests), payload);
  EXPECT_EQ(bakedNotices_, 0);

  // One payload, two row types: two independent parse results.
  const auto raw = configs_.GetData<std::vector<QuestDataRaw>>(quests);
  const auto dialogues = configs_.GetData<std::vector<QuestDialogueData>>(quests);
  ASSERT_TRUE(raw && dialogues);
  EXPECT_EQ(raw->front().TriggerValue, 3);
  EXPECT_EQ(dialogues->front().DialogueId1, "d1");
  // The pointers have different row types and cannot be compared directly, so both are cast to
  // void. Different addresses show that the parse cache keeps results apart by row type as well as
  // by config.
  EXPECT_NE(static_cast<const void*>(raw.get()), static_cast<const void*>(dialogues.get()));
}

// With no usable payload file the baked text answers, unless it is absent or is itself a wrapper,
// in which case the raw config is empty. A wrapper must never be passed on as if it were a
// payload.
TEST_F(EmbeddedRemoteConfigsTest, StorageConfigWithoutUsablePayloadFile) {
  const ERemoteConfigs quests = ERemoteConfigs::Quests;
  const std::string missing =
      "[RemoteConfigs] Storage payload missing for Quests (hash file absent or baked fallback is a wrapper, "
      "not "
      "payload).";
  const std::string corrupt = "CORRUPT";  // stands for the corrupt-cache warning with this case's path
  const struct {
    const char* name;
    const char* wrapper;
    const char* payloadFile;  // null: none written
    bool encryptPayload;
    const char* baked;  // null: none
    const char* answer;
    // Text that the log must contain; an empty string leaves the log unchecked and does not demand
    // silence.
    std::string log;
  } cases[] = {
      {"no payload file, no baked", R"({"Url":"u","Hash":"abc"})", nullptr, true, nullptr, "", missing},
      {"no payload file, baked", R"({"Url":"u","Hash":"abc"})", nullptr, true, "[7]", "[7]", ""},
      {"baked is itself a wrapper", R"({"Url":"u","Hash":"abc"})", nullptr, true, R"({"Url":"u","Hash":"h"})",
       "", missing},
      {"payload file holds a wrapper", R"({"Url":"u","Hash":"abc"})", R"({"Url":"u","Hash":"abc"})", true,
       "[7]", "[7]", corrupt},
      {"payload file is blank", R"({"Url":"u","Hash":"abc"})", "  ", true, nullptr, "", corrupt},
      {"payload file undecryptable", R"({"Url":"u","Hash":"abc"})", "garbage", false, "[7]", "[7]", corrupt},
      {"wrapper without hash", R"({"Url":"u"})", nullptr, true, "[7]", "[7]", ""},
      {"wrapper unparsable", R"(["u"])", nullptr, true, "[7]", "[7]",
       "Error parsing storage wrapper for: Quests"},
      {"hash leaving its file name", R"({"Url":"u","Hash":"x/../v1_2_3_misc"})", nullptr, true, "[7]", "[7]",
       "Error parsing storage wrapper for: Quests, error: "},
  };
  for (const auto& c : cases) {
    // Hides nothing the case needs from the fixture: each case gets its own empty data folder, so
    // a payload file written for one case cannot answer in the next.
    engine::TestDataFolder data;
    auto settings = Settings({}, {quests});
    if (c.baked) Bake(*settings, quests, c.baked);
    config_test::WriteLocalFile(*encryption_, quests, "", c.wrapper);
    if (c.payloadFile) {
      if (c.encryptPayload)
        config_test::WriteLocalFile(*encryption_, quests, "_abc", c.payloadFile);
      else
        config_test::WriteLocalFileRaw(quests, "_abc", c.payloadFile);
    }
    // What a traversing hash would reach: another config's cache file. It must never be read.
    engine::fs::CreateDirectory(engine::fs::Combine(data.Path(), "v1_2_3_quests_x"));
    // With the directory created above, the hash "x/../v1_2_3_misc" would form the path
    // v1_2_3_quests_x/../v1_2_3_misc, which resolves to this file. If it were followed, the answer
    // would be "[666]" and not the baked "[7]".
    config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Misc, "", "[666]");

    ASSERT_TRUE(Activate(settings));
    // Starts after the activation, so the expected messages must come from the read itself:
    // storage payloads are looked up when they are asked for.
    engine::LogCapture log;
    EXPECT_EQ(configs_.GetRawConfig(quests), c.answer) << c.name;
    // A file that cannot be decrypted is reported with the same message as a blank one or one
    // holding a wrapper.
    const std::string expected =
        c.log == corrupt ? "[RemoteConfigs] Ignoring corrupt storage cache for Quests at " +
                               engine::fs::Combine(data.Path(), "v1_2_3_quests_abc") + " (wrapper or empty)."
                         : c.log;
    if (!expected.empty()) {
      EXPECT_TRUE(log.ContainsPart(expected)) << c.name << "\n" << log.Dump();
    }
  }
}

// Misc has a payload and Hero has none, and a single gap is enough to turn the reported outcome to
// false.
TEST_F(EmbeddedRemoteConfigsTest, ConfigWithoutPayloadIsReportedAndAnswersNothing) {
  auto settings = Settings({ERemoteConfigs::Misc, ERemoteConfigs::Hero});
  Bake(*settings, ERemoteConfigs::Misc, R"([{"Name":"TurnCooldownTime","Value":125}])");
  engine::LogCapture log;
  // The local activation answers true whatever it found; the outcome goes to OnFetchDone.
  EXPECT_TRUE(Activate(settings));
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done false 0"}));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[EmbeddedRemoteConfigs]: one or more configs have no embedded/baked payload. This build "
                   "was produced with FetchRemoteConfigs=OFF but incomplete baked configs."));

  log.Clear();
  EXPECT_EQ(configs_.GetData<Buildings>(ERemoteConfigs::Hero), nullptr);
  // Compares the whole list of errors, so one failed read must log exactly these two lines in this
  // order.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"Error. Config file for: Hero not found.",
                                      "Error. Not found config for: Hero"}));
  log.Clear();
  // Shop is not listed in the settings at all, which gives another message than Hero, which is
  // listed but has no payload.
  EXPECT_EQ(configs_.GetData<Buildings>(ERemoteConfigs::Shop), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "Error. Config: Shop not setted in RemoteConfigSettings.asset"));
  // The configs that have payloads still answer.
  EXPECT_TRUE(configs_.GetData<MiscRows>(ERemoteConfigs::Misc));

  // Cleared so that the next comparison sees only the fetch, which here announces the same pair of
  // events as a local activation.
  events_.clear();
  configs_.FetchRemoteConfigs(settings, std::string(kBadge));
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done false 0"}));
}

TEST_F(EmbeddedRemoteConfigsTest, OverrideIsParsedAnewAtEveryCall) {
  auto settings = Settings({ERemoteConfigs::Buildings});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"baked"}])");
  // The same config has both a baked and an override payload, and the override must win.
  settings->_overrideConfigs = {
      {ERemoteConfigs::Buildings, ConfigAsset::FromText("o", R"([{"ID":"override"}])")}};
  ASSERT_TRUE(Activate(settings));
  engine::LogCapture log;
  const auto first = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
  const auto second = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->front().ID, "override");
  // Compares addresses, not rows: overrides bypass the parse cache, so each call returns a new
  // object. Callers that need a stable pointer have to keep the first one.
  EXPECT_NE(first, second);
  EXPECT_EQ(log.Count("Use override config for: Buildings"), 2u);
}

TEST_F(EmbeddedRemoteConfigsTest, ReleasedCachesParseAnew) {
  auto settings = Settings({ERemoteConfigs::Buildings});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"baked"}])");
  ASSERT_TRUE(Activate(settings));
  // Before the release, two calls share one cached object; this is the state that the checks below
  // contrast with.
  EXPECT_EQ(configs_.GetData<Buildings>(ERemoteConfigs::Buildings),
            configs_.GetData<Buildings>(ERemoteConfigs::Buildings));
  configs_.ReleaseStartupCaches();
  const auto first = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
  const auto second = configs_.GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(first && second);
  // The release does more than empty the cache once. Later results are not stored again, so two
  // calls after it give two objects, while the payload itself stays readable.
  EXPECT_NE(first, second);
  EXPECT_EQ(second->front().ID, "baked");
}

// Broken JSON is treated differently from a missing payload: the typed read throws and does not
// return null. Activation gets through with the same text, so the error first appears at the read.
TEST_F(EmbeddedRemoteConfigsTest, PayloadThatIsNotJsonForTheRowsThrowsTheParserError) {
  auto settings = Settings({ERemoteConfigs::Buildings, ERemoteConfigs::Shop});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"a",)");
  Bake(*settings, ERemoteConfigs::Shop, R"([{"ID":null,"CostRUB":null,"Levels":4}])");
  ASSERT_TRUE(Activate(settings));
  EXPECT_ANY_THROW(configs_.GetData<Buildings>(ERemoteConfigs::Buildings));
  // Nulls leave fields at their defaults.
  const auto rows = configs_.GetData<Buildings>(ERemoteConfigs::Shop);
  // Shop is read as building rows on purpose of the caller's type argument: the row type comes
  // from the call and is not tied to the config.
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->front().ID, "");
  EXPECT_EQ(rows->front().Levels, 4);
}

}  // namespace embedded_remote_configs_tests
