/*
 * Checks the binary snapshots that spare the app from parsing config tables again: their file
 * names, exact byte layout, round trips and the handling of files that cannot be used. The tests
 * encode rows with a codec found by row type, then decode them with the hash of the payload they
 * came from. A snapshot that belongs to something else is refused without a word, while a damaged
 * one is refused with a warning; in both cases the caller gets null and parses the payload itself.
 * The last tests cover replacing and deleting files in a temporary folder.
 */
#include "config/BinaryConfigSnapshotStore.h"

#include <gtest/gtest.h>

#include <functional>

#include "board/BuildingsBinaryCodec.h"
#include "config/RemoteConfigKey.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "goals/quests/QuestBinaryCodecs.h"

namespace binary_config_snapshot_store_tests {

using Buildings = std::vector<BuildingsData>;
using Quests = std::vector<QuestDataRaw>;
using Dialogues = std::vector<QuestDialogueData>;

// Two contrasting rows: the first mixes texts, a negative number and a float with no exact binary
// form, the second leaves all but its id at the defaults.
Buildings SomeBuildings() {
  BuildingsData a;
  a.ID = "kiosk_1";
  a.GoodsID = "shawarma";
  a.MobsterIDs = "m1,m2";
  a.MobPower = 1.25f;
  a.MobPowerFactor = 0.1f;
  a.CostRUB = 1500;
  a.Levels = 10;
  a.StatSalesUpgUSDMax = -7;
  a.BannerImageID = 3;
  BuildingsData b;
  b.ID = "Кафе";  // multi-byte UTF-8 survives the length prefix
  return {a, b};
}

// Turns a pointer to a concrete codec into a pointer to the interface, so that the nested braces
// that build store_ hold elements of one type.
std::shared_ptr<IBinaryConfigCodec> Codec(std::shared_ptr<IBinaryConfigCodec> codec) {
  return codec;
}

// A codec of the Buildings rows with another schema version.
class BuildingsV2Codec : public BuildingsBinaryCodec {
 public:
  // The base codec writes version 1, as the header test shows, so a snapshot made by it must be
  // refused when this codec reads.
  std::int32_t SchemaVersion() const override { return 2; }
};

// Each test gets its own folder and a store that knows three row types. The store holds no folder
// of its own, so tests pass full paths made by PathOf.
class SnapshotStoreTest : public ::testing::Test {
 protected:
  std::string PathOf(std::string_view name) { return engine::fs::Combine(folder_.Path(), name); }

  engine::TestDataFolder folder_;
  BinaryConfigSnapshotStore store_{{Codec(std::make_shared<BuildingsBinaryCodec>()),
                                    Codec(std::make_shared<QuestDataRawBinaryCodec>()),
                                    Codec(std::make_shared<QuestDialogueBinaryCodec>())}};
};

TEST_F(SnapshotStoreTest, TypeTagsFileNamesAndHash) {
  EXPECT_EQ(ConfigDataTypeOf<Buildings>().TypeTag, "List_BuildingsData");
  EXPECT_EQ(BinaryConfigSnapshotStore::BuildFileName("v1_2_3_quests", ConfigDataTypeOf<Quests>()),
            "v1_2_3_quests.List_QuestDataRaw.bin");
  // Quests and dialogues can come from the same config key. The type tag in the name keeps their
  // snapshots in separate files.
  EXPECT_EQ(BinaryConfigSnapshotStore::BuildFileName("v1_2_3_quests", ConfigDataTypeOf<Dialogues>()),
            "v1_2_3_quests.List_QuestDialogueData.bin");
  // This is 64-bit FNV-1a: the hash of empty text is its starting value, and each unit is xored in
  // before the multiplication, as the last of the three checks spells out.
  EXPECT_EQ(BinaryConfigSnapshotStore::ComputeHash(""), static_cast<std::int64_t>(0xcbf29ce484222325ull));
  EXPECT_EQ(BinaryConfigSnapshotStore::ComputeHash("abc"), static_cast<std::int64_t>(0xe71fa2190541574bull));
  // Code units, not bytes: "é" is one unit (0xE9) although it takes two bytes in UTF-8.
  EXPECT_EQ(BinaryConfigSnapshotStore::ComputeHash("\xC3\xA9"),
            static_cast<std::int64_t>((0xcbf29ce484222325ull ^ 0xE9) * 0x100000001b3ull));
  EXPECT_NE(store_.TryGetCodec(typeid(Quests)), nullptr);
  // A row type without a codec gives null, so callers have to test the result before they use it.
  EXPECT_EQ(store_.TryGetCodec(typeid(std::vector<int>)), nullptr);
}

TEST_F(SnapshotStoreTest, HeaderIsTheDocumentedLayout) {
  const auto codec = store_.TryGetCodec(typeid(Buildings));
  const Buildings empty;
  // The hash has eight different bytes, so the expected bytes below also pin down their order.
  // With no rows, what follows the header is just a row count of zero.
  const engine::Bytes bytes = store_.Encode(*codec, 0x0102030405060708, &empty);
  const std::string tag = "List_BuildingsData";
  // Four magic bytes, the format version 1 as four bytes with the lowest first, then the tag's
  // length, 18, in one byte.
  engine::Bytes expected = {0x42, 0x53, 0x43, 0x50, 1, 0, 0, 0, static_cast<std::uint8_t>(tag.size())};
  expected.insert(expected.end(), tag.begin(), tag.end());
  // The schema version 1, the hash with its lowest byte first (8 down to 1), and a zero row count.
  // The whole snapshot is 4 + 4 + 1 + 18 + 4 + 8 + 4 = 43 bytes.
  for (std::uint8_t b : {1, 0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0}) expected.push_back(b);
  EXPECT_EQ(bytes, expected);
}

TEST_F(SnapshotStoreTest, RowFieldsAreWrittenInTheDocumentedOrder) {
  // A round trip cannot tell two swapped fields of one kind apart; the bytes can. Each row has distinct
  // values, and the expected bytes are written field by field in the documented order.
  const auto data = [&](const ConfigDataType& type, const void* rows) {
    const auto codec = store_.TryGetCodec(type.Type);
    engine::Bytes bytes = store_.Encode(*codec, 0, rows);
    // Skips magic, format version, tag length, tag, schema version and hash; for
    // List_BuildingsData that is 21 + 18 = 39 bytes. The row count stays in the result, which is
    // why each expected block starts with WriteInt32(1).
    const std::size_t header = 4 + 4 + 1 + type.TypeTag.size() + 4 + 8;
    return engine::Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end());
  };

  BuildingsData b;
  b.ID = "id";
  b.GoodsID = "goods";
  b.MobsterIDs = "mobs";
  b.MobPower = 1.5f;
  b.MobPowerFactor = 2.5f;
  // The pointers stand in the order in which the fields are written. A field added to the codec
  // has to be added here at the same place, and both loops over 27 entries must grow with it.
  std::int32_t* ints[] = {&b.CostRUB,
                          &b.CostUSD,
                          &b.Levels,
                          &b.StatExpStart,
                          &b.StatExpMax,
                          &b.StatFeeRUBStart,
                          &b.StatFeeRUBMax,
                          &b.StatFeeUSDStart,
                          &b.StatFeeUSDMax,
                          &b.StatUpgradePriceRUBStart,
                          &b.StatUpgradePriceRUBMax,
                          &b.StatUpgradePriceUSDStart,
                          &b.StatUpgradePriceUSDMax,
                          &b.UpgradeLevels,
                          &b.StatCapacityUpgStart,
                          &b.StatCapacityUpgMax,
                          &b.StatSalesUpgStart,
                          &b.StatSalesUpgMax,
                          &b.StatCapacityUpgRUBStart,
                          &b.StatCapacityUpgRUBMax,
                          &b.StatCapacityUpgUSDStart,
                          &b.StatCapacityUpgUSDMax,
                          &b.StatSalesUpgRUBStart,
                          &b.StatSalesUpgRUBMax,
                          &b.StatSalesUpgUSDStart,
                          &b.StatSalesUpgUSDMax,
                          &b.BannerImageID};
  // The fields get 100 to 126, one value each, so two swapped fields change the bytes.
  for (std::int32_t i = 0; i < 27; ++i) *ints[i] = 100 + i;
  engine::BinaryWriter buildings;
  buildings.WriteInt32(1);
  for (const char* text : {"id", "goods", "mobs"}) buildings.WriteString(text);
  buildings.WriteSingle(1.5f);
  buildings.WriteSingle(2.5f);
  for (std::int32_t i = 0; i < 27; ++i) buildings.WriteInt32(100 + i);
  const Buildings buildingRows = {b};
  EXPECT_EQ(data(ConfigDataTypeOf<Buildings>(), &buildingRows), buildings.Data());

  // The values fill the 17 members in declaration order. The two numbers are the 7th and the 11th,
  // so the text writes below are split around them.
  QuestDataRaw q{"id",    "map", "arc",   "trig", "tcheck", "titem", 7,     "goal", "gcheck",
                 "gitem", 8,     "short", "desc", "d1",     "d2",    "img", "rew"};
  engine::BinaryWriter quests;
  quests.WriteInt32(1);
  for (const char* text : {"id", "map", "arc", "trig", "tcheck", "titem"}) quests.WriteString(text);
  quests.WriteInt32(7);
  for (const char* text : {"goal", "gcheck", "gitem"}) quests.WriteString(text);
  quests.WriteInt32(8);
  for (const char* text : {"short", "desc", "d1", "d2", "img", "rew"}) quests.WriteString(text);
  const Quests questRows = {q};
  EXPECT_EQ(data(ConfigDataTypeOf<Quests>(), &questRows), quests.Data());

  // Here the numbers are the 3rd and the 8th of 11 values, one for each of the two dialogue steps.
  QuestDialogueData d{"id", "a1", 3, "c1", "s1", "t1", "a2", 4, "c2", "s2", "t2"};
  engine::BinaryWriter dialogues;
  dialogues.WriteInt32(1);
  for (const char* text : {"id", "a1"}) dialogues.WriteString(text);
  dialogues.WriteInt32(3);
  for (const char* text : {"c1", "s1", "t1", "a2"}) dialogues.WriteString(text);
  dialogues.WriteInt32(4);
  for (const char* text : {"c2", "s2", "t2"}) dialogues.WriteString(text);
  const Dialogues dialogueRows = {d};
  EXPECT_EQ(data(ConfigDataTypeOf<Dialogues>(), &dialogueRows), dialogues.Data());
}

TEST_F(SnapshotStoreTest, EveryCodecRoundTripsThroughAFile) {
  const std::int64_t hash = BinaryConfigSnapshotStore::ComputeHash("[payload]");
  {
    const Buildings rows = SomeBuildings();
    const auto codec = store_.TryGetCodec(typeid(Buildings));
    // The buildings go through a real file; the blocks for the other row types use Encode and
    // TryDecode in memory.
    store_.Write(PathOf("b.bin"), *codec, hash, &rows);
    // The store returns an untyped pointer, so the cast is right only because the codec was looked
    // up with the same row type.
    const auto read =
        std::static_pointer_cast<const Buildings>(store_.TryRead(PathOf("b.bin"), *codec, hash));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, rows);
    // The rows are first written under a .tmp name. Once Write returns, that file must be gone.
    EXPECT_FALSE(engine::fs::FileExists(PathOf("b.bin.tmp")));
  }
  {
    QuestDataRaw q;
    q.Id = "q1";
    q.TriggerValue = 4;
    q.GoalValue = -1;
    q.Rewards = "Seeds:100";
    // The second row is all defaults, which shows that untouched fields come back equal too.
    const Quests rows = {q, QuestDataRaw{}};
    const auto codec = store_.TryGetCodec(typeid(Quests));
    const auto read = std::static_pointer_cast<const Quests>(
        store_.TryDecode(store_.Encode(*codec, hash, &rows), *codec, hash));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, rows);
  }
  {
    QuestDialogueData d;
    d.Id = "d1";
    d.DialogueStep1 = 2;
    d.DialogueStep2 = 3;
    d.DialogueSide2 = "Right";
    const Dialogues rows = {d};
    const auto codec = store_.TryGetCodec(typeid(Dialogues));
    const auto read = std::static_pointer_cast<const Dialogues>(
        store_.TryDecode(store_.Encode(*codec, hash, &rows), *codec, hash));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, rows);
  }
  {
    // An empty table is a valid snapshot: the result must be a pointer to an empty list, because
    // null means that the snapshot was refused.
    const Buildings none;
    const auto codec = store_.TryGetCodec(typeid(Buildings));
    const auto read = std::static_pointer_cast<const Buildings>(
        store_.TryDecode(store_.Encode(*codec, hash, &none), *codec, hash));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->empty());
  }
}

TEST_F(SnapshotStoreTest, SnapshotThatDoesNotMatchIsRejectedSilently) {
  const auto codec = store_.TryGetCodec(typeid(Buildings));
  const Buildings rows = SomeBuildings();
  const std::int64_t hash = BinaryConfigSnapshotStore::ComputeHash("[1]");
  // One good snapshot serves all cases. Each case changes either a copy of its bytes or what the
  // reader asks for.
  const engine::Bytes good = store_.Encode(*codec, hash, &rows);

  // A damage function, the hash to ask for and the codec to read with. The first case leaves the
  // bytes alone and asks for the hash of another payload.
  const struct {
    const char* name;
    std::function<void(engine::Bytes&)> damage;
    std::int64_t hash;
    const IBinaryConfigCodec* codec;
  } cases[] = {
      {"payload changed", [](engine::Bytes&) {}, BinaryConfigSnapshotStore::ComputeHash("[2]"), codec.get()},
      {"magic", [](engine::Bytes& b) { b[0] = 'X'; }, hash, codec.get()},
      {"format version", [](engine::Bytes& b) { b[4] = 2; }, hash, codec.get()},
      {"type tag", [](engine::Bytes& b) { b[9] = 'l'; }, hash, codec.get()},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that one damage does not hide another. Index 4 is the first
    // byte of the format version; index 9 is the tag's first letter, as 4 + 4 + 1 bytes stand
    // before it.
    engine::Bytes bytes = good;
    c.damage(bytes);
    engine::LogCapture log;
    EXPECT_EQ(store_.TryDecode(bytes, *c.codec, c.hash), nullptr) << c.name;
    // No log at all: a mismatch is normal after an update of the app or the config, so it must not
    // look like an error.
    EXPECT_EQ(log.Size(), 0u) << c.name << "\n" << log.Dump();
  }
  const BuildingsV2Codec v2;
  EXPECT_EQ(store_.TryDecode(good, v2, hash), nullptr);
  // A codec for another type refuses the tag.
  QuestDataRawBinaryCodec quests;
  EXPECT_EQ(store_.TryDecode(good, quests, hash), nullptr);
  // No bytes at all and a missing file also give null instead of throwing.
  EXPECT_EQ(store_.TryDecode({}, *codec, hash), nullptr);
  EXPECT_EQ(store_.TryRead(PathOf("missing.bin"), *codec, hash), nullptr);
}

TEST_F(SnapshotStoreTest, DamagedSnapshotIsWarnedAboutAndNeverThrows) {
  const auto codec = store_.TryGetCodec(typeid(Buildings));
  const Buildings rows = SomeBuildings();
  engine::Bytes bytes = store_.Encode(*codec, 7, &rows);
  // Cutting the end leaves the header whole, so the snapshot passes the checks of tag, versions
  // and hash and fails while its rows are read. That is the case which earns a warning.
  bytes.resize(bytes.size() - 5);
  engine::fs::WriteAllBytes(PathOf("v1_buildings.List_BuildingsData.bin"), bytes);
  {
    engine::LogCapture log;
    EXPECT_EQ(store_.TryRead(PathOf("v1_buildings.List_BuildingsData.bin"), *codec, 7), nullptr);
    ASSERT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
    EXPECT_TRUE(
        log.ContainsPart("[ConfigSnapshot] Unreadable snapshot v1_buildings.List_BuildingsData.bin ("));
    EXPECT_TRUE(log.ContainsPart("); reparsing."));
  }
  {
    engine::LogCapture log;
    // The same bytes without a file: the warning cannot give a file name and names the table's
    // type instead.
    EXPECT_EQ(store_.TryDecode(bytes, *codec, 7), nullptr);
    EXPECT_TRUE(log.ContainsPart("[ConfigSnapshot] Unreadable baked snapshot for List`1 (")) << log.Dump();
  }
  // A damaged row count larger than the bytes left.
  const Buildings none;
  engine::Bytes huge = store_.Encode(*codec, 7, &none);
  // The last four bytes are the row count with the lowest byte first, so this one is the highest:
  // the count becomes 0x7F000000, or 2130706432 rows. It must be refused before anything of that
  // size is read.
  huge[huge.size() - 1] = 0x7F;
  engine::LogCapture log;
  EXPECT_EQ(store_.TryDecode(huge, *codec, 7), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

TEST_F(SnapshotStoreTest, StaleAndDamagedSnapshotsAreReplacedAndRemoved) {
  const auto codec = store_.TryGetCodec(typeid(Quests));
  QuestDataRaw quest;
  quest.Id = "q1";
  const Quests rows = {quest};
  const std::string payload = R"([{"Id":"q1"}])";
  const std::int64_t hash = BinaryConfigSnapshotStore::ComputeHash(payload);
  const std::string current = BinaryConfigSnapshotStore::BuildFileName(
      RemoteConfigKey::Build("1.2.3", ERemoteConfigs::Quests), ConfigDataTypeOf<Quests>());
  // Just the first file is stale. The others share part of its name: the second has another row
  // type, the third another config whose tag also ends in quests, and the last is no snapshot.
  const std::vector<std::string> files = {"v1_2_2_quests.List_QuestDataRaw.bin",
                                          "v1_2_2_quests.List_QuestDialogueData.bin",
                                          "v1_2_2_dromakpassquests.List_QuestDataRaw.bin", "notes.txt"};
  for (const auto& name : files) engine::fs::WriteAllText(PathOf(name), "old");
  // The current snapshot exists but is unreadable, so the test also shows that Write replaces a
  // file that is already there.
  engine::fs::WriteAllText(PathOf(current), "damaged");

  // The reader's path: the damaged snapshot is not used, the rows are parsed, then the snapshot is
  // rewritten and the other badges' snapshots of this config and type are removed.
  EXPECT_EQ(store_.TryRead(PathOf(current), *codec, hash), nullptr);
  // DeleteStale is given the current file's name so that it spares the snapshot written here,
  // which matches the same config and type.
  store_.Write(PathOf(current), *codec, hash, &rows);
  store_.DeleteStale(folder_.Path(), RemoteConfigKey::ConfigTag(ERemoteConfigs::Quests),
                     ConfigDataTypeOf<Quests>().TypeTag, current);

  const auto read = std::static_pointer_cast<const Quests>(store_.TryRead(PathOf(current), *codec, hash));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, rows);
  EXPECT_FALSE(engine::fs::FileExists(PathOf("v1_2_2_quests.List_QuestDataRaw.bin")));
  // Starts at 1 because files[0] is the stale one checked above.
  for (std::size_t i = 1; i < files.size(); ++i)
    EXPECT_TRUE(engine::fs::FileExists(PathOf(files[i]))) << files[i];
  // No folder: nothing to do, nothing thrown.
  store_.DeleteStale(PathOf("absent"), "quests", "List_QuestDataRaw", current);
  store_.DeleteStale("", "quests", "List_QuestDataRaw", current);
}

TEST_F(SnapshotStoreTest, FailedWriteIsWarnedAndLeavesNoTemporaryFile) {
  const auto codec = store_.TryGetCodec(typeid(Buildings));
  const Buildings rows;
  engine::LogCapture log;
  // The folder is not created on demand, so the write fails. Write returns normally after its
  // warning: a missing snapshot costs a later parse, not the run.
  store_.Write(PathOf("absent/x.bin"), *codec, 1, &rows);
  EXPECT_TRUE(log.ContainsPart("[ConfigSnapshot] Failed to write x.bin (")) << log.Dump();
  EXPECT_FALSE(engine::fs::FileExists(PathOf("absent/x.bin.tmp")));
}

}  // namespace binary_config_snapshot_store_tests
