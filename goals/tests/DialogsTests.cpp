/*
 * Checks how rows of the dialogue table become dialogues that are looked up by id. Rows go from a
 * one-table config source into the provider, and the controller then groups them into shared
 * dialogue objects. The provider has to be initialised before the controller: Built does the first
 * half, and each test triggers the second, so a log capture can start before or after the build.
 * The last two tests take the same path through the installer, adding a binary round trip of the
 * table, and over the shipped JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/dialogue/DialogueInfo.h"
#include "config/IBinaryConfigCodec.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "goals/dialogs/DialogsController.h"
#include "goals/dialogs/DialogsInstaller.h"
#include "goals/dialogs/DialogsProvider.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace dialogs_tests {

using testing::ElementsAre;
using Side = DialogueStep::ESide;

// Side comes before character in the parameters but after it in the braces. The text id follows
// from the step, so step 2 gives "t2" and step -1 gives "t-1".
DialogsData Row(std::string dialogue, int step, std::string side, std::string character = "granny") {
  return {std::move(dialogue), step, std::move(character), std::move(side), "t" + std::to_string(step)};
}

// The provider and the controller over the given rows, built as the start-up builds them.
struct Built {
  explicit Built(std::shared_ptr<OneTableConfigs> configs)
      : provider(std::make_shared<DialogsProvider>(std::move(configs))), controller(provider) {
    // Loads the rows into the provider but builds no dialogue; that waits for
    // controller.Initialize().
    provider->InitializeConfig();
  }
  explicit Built(std::vector<DialogsData> rows)
      : Built(std::make_shared<OneTableConfigs>(
            ERemoteConfigs::Dialogs, std::make_shared<const std::vector<DialogsData>>(std::move(rows)))) {}

  // Declared before the controller because members are initialised in declaration order and the
  // controller is constructed from this pointer.
  std::shared_ptr<DialogsProvider> provider;
  DialogsController controller;
};

struct StepView {
  int index;
  Side side;
  friend bool operator==(const StepView&, const StepView&) = default;
};

// A null dialogue gives an empty list, so a failed lookup shows up as a mismatch instead of a
// crash. To tell null from a dialogue without steps, compare the pointer itself.
std::vector<StepView> Steps(const std::shared_ptr<const DialogueInfo>& info) {
  std::vector<StepView> steps;
  if (info)
    for (const DialogueStep& step : info->steps) steps.push_back({step.index, step.side});
  return steps;
}

TEST(Dialogs, EachDialogueTakesItsRowsInTableOrderAndIsTheSameObjectOnEveryLookup) {
  Built built({Row("d1", 2, "Right"), Row("d2", 1, "Left"), Row("d1", 1, "Left"), Row("d1", 1, "2")});
  built.controller.Initialize();
  const auto d1 = built.controller.GetDialogueInfo("d1");
  ASSERT_TRUE(d1);
  EXPECT_EQ(d1->dialogueID, "d1");
  // Not sorted by step; a repeated step is appended again; a side may be written as its number.
  EXPECT_THAT(Steps(d1), ElementsAre(StepView{2, Side::Right}, StepView{1, Side::Left}, StepView{1, Side::Right}));
  EXPECT_EQ(d1->steps[0].characterID, "granny");
  EXPECT_EQ(d1->steps[0].textID, "t2");
  EXPECT_THAT(Steps(built.controller.GetDialogueInfo("d2")), ElementsAre(StepView{1, Side::Left}));
  // Pointers are compared, not contents, so a controller that built a new object for each lookup
  // would fail here.
  EXPECT_EQ(built.controller.GetDialogueInfo("d1"), d1);

  std::vector<int> visited;
  built.provider->GetDialogsData("d1", [&visited](const DialogsData& row) { visited.push_back(row.Step); });
  EXPECT_THAT(visited, ElementsAre(2, 1, 1));
}

TEST(Dialogs, AnEmptyOrUnknownIdGivesNoneWithoutAWord) {
  Built built({Row("d1", 1, "Left")});
  built.controller.Initialize();
  // Capture starts after the build, so the expected count of 0 covers the two lookups alone.
  engine::LogCapture log;
  EXPECT_EQ(built.controller.GetDialogueInfo(""), nullptr);
  EXPECT_EQ(built.controller.GetDialogueInfo("d9"), nullptr);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
}

TEST(Dialogs, ARowWithoutASideIsLeftOutNamingItsDialogueAndRowAndTheRowsAfterItStillBuild) {
  // Row numbers in the messages count from 0 over the whole table, not per dialogue: 'left' sits
  // at index 1 and 'Up' at index 2. Matching respects case, so 'left' is refused while 'Left'
  // passes, and 'None' is a valid side that yields a step.
  Built built({Row("d1", 1, "Left"), Row("d1", 2, "left"), Row("d2", 1, "Up"), Row("d1", 3, "Right"),
               Row("d3", 1, "None")});
  engine::LogCapture log;
  built.controller.Initialize();
  EXPECT_TRUE(log.Contains("[DialogsController] Dialogue 'd1', row 1 (step 2): 'left' is no side; the row is left out."));
  EXPECT_TRUE(log.ContainsPart("Dialogue 'd2', row 2 (step 1): 'Up'"));
  EXPECT_THAT(Steps(built.controller.GetDialogueInfo("d1")),
              ElementsAre(StepView{1, Side::Left}, StepView{3, Side::Right}));
  EXPECT_EQ(built.controller.GetDialogueInfo("d2"), nullptr) << "a dialogue of bad rows only is none";
  EXPECT_THAT(Steps(built.controller.GetDialogueInfo("d3")), ElementsAre(StepView{1, Side::None}));
}

TEST(Dialogs, WithoutATableTheBuildFailsAndNoDialogueIsKnown) {
  Built built(std::make_shared<OneTableConfigs>(ERemoteConfigs::Dialogs, std::string()));
  // InitializeConfig has already run inside Built without throwing; the failure surfaces in the
  // controller's build, and a lookup after that still answers null.
  EXPECT_TRUE(built.provider->GetDialogs().empty());
  EXPECT_THROW(built.controller.Initialize(), engine::InvalidOperation);
  EXPECT_EQ(built.controller.GetDialogueInfo("FW_Available"), nullptr);
}

TEST(Dialogs, TheInstallerBindsTheProviderFirstTheControllerAndTheTableCodec) {
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Dialogs,
      std::string(R"([{"DialogueID":"d1","Step":1,"CharacterID":"player","Side":"Right","TextID":"a"}])"))));
  container.Install<DialogsInstaller>();
  const auto providers = container.ResolveAll<IConfigDataProviderInitializer>();
  const auto builders = container.ResolveAll<IConfigRequiredInitializer>();
  ASSERT_EQ(providers.size(), 1u);
  ASSERT_EQ(builders.size(), 1u);
  // The provider must load before the controller builds from it. The controller resolved next has
  // to share what is built here, or d1 would be missing.
  providers[0]->InitializeConfig();
  builders[0]->Initialize();
  const auto d1 = container.Resolve<IDialogsController>()->GetDialogueInfo("d1");
  ASSERT_TRUE(d1);
  EXPECT_EQ(d1->steps.at(0).characterID, "player");

  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  // The second row has a negative step and an empty side, which the codec must carry through
  // unjudged; sides are checked when the controller builds.
  const std::vector<DialogsData> rows = {Row("d1", 2, "Right", "player"), Row("d2", -1, "", "")};
  engine::BinaryWriter writer;
  codecs[0]->Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // static_pointer_cast makes no run-time check, so the vector type named here must be exactly the
  // one the codec creates.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<DialogsData>>(codecs[0]->Read(reader)), rows);
}

TEST(Dialogs, TheShippedTableHasTheMiniGameAndBossDialogues) {
  const auto payload = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Dialogs.json");
  // Placed before Built so that messages from both loading and building are caught.
  engine::LogCapture log;
  Built built(std::make_shared<OneTableConfigs>(ERemoteConfigs::Dialogs, payload));
  built.controller.Initialize();
  // A refused side drops its step with just a log line, so the log is checked as well as the step
  // counts.
  EXPECT_FALSE(log.ContainsPart("is no side"));
  const auto wheel = built.controller.GetDialogueInfo("FW_Available");
  ASSERT_TRUE(wheel);
  ASSERT_EQ(wheel->steps.size(), 2u);
  EXPECT_EQ(wheel->steps[0].characterID, "granny");
  EXPECT_EQ(wheel->steps[1].characterID, "player");
  for (const char* id : {"thimbles_start", "boss_0_start"}) {
    ASSERT_TRUE(built.controller.GetDialogueInfo(id)) << id;
    EXPECT_EQ(built.controller.GetDialogueInfo(id)->steps.size(), 2u) << id;
  }
  ASSERT_TRUE(built.controller.GetDialogueInfo("thimbles_noMoney"));
  EXPECT_EQ(built.controller.GetDialogueInfo("thimbles_noMoney")->steps.size(), 1u);
}

}  // namespace dialogs_tests
