/*
 * Checks how the tutorial provider turns the step and tutorial tables into typed data, how it
 * reports bad rows, and which pair of tables it reads. Tests hand JSON payloads to Provider, which
 * loads them before it returns, so a log capture must be opened earlier to see the load messages.
 * The results are read through the provider's lookups. The last test leaves the provider out and
 * compares the shipped step tables with the shipped events table.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/tutorial/TutorialDataProvider.h"
#include "features/tutorial/TutorialSteps.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace tutorial_config_tests {

using engine::LogType;

// The configuration with the given tables' payloads; any other table is missing.
class Tables final : public OneTableConfigs {
 public:
  // The base class gets no table of its own, since the override below answers from the map.
  explicit Tables(std::map<ERemoteConfigs, std::string> payloads)
      : OneTableConfigs(std::nullopt, std::string()), payloads_(std::move(payloads)) {}
  // A table left out of the map answers null, which is how a test makes one missing; "[]" is
  // present but empty. The request is recorded first, so asking for a missing table is recorded
  // too.
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    asked.push_back(config);
    const auto found = payloads_.find(config);
    return found == payloads_.end() ? nullptr : type.Parse(found->second);
  }

 private:
  std::map<ERemoteConfigs, std::string> payloads_;
};

// s1 appears twice with different targets, so a lookup shows which row won. The row "bad"
// misspells both its target and its action, to draw one error for each.
const char* const kSteps = R"([
  {"StepId":"s1","IsKeyStep":true,"Target":"rolldice","Action":"RollDice","Highlight":true,"Payload":"6"},
  {"StepId":"s2","Target":"7","Action":"","Payload":"d1"},
  {"StepId":"s3","Target":"","Action":"ShowDialogue"},
  {"StepId":"bad","Target":"RollDise","Action":"Clik"},
  {"StepId":"s1","Target":"Power","Action":"Click"}])";

// The Steps cells name rows of kSteps. Typo joins a step with bad names to an id that has no row,
// and the row with neither id nor name is to be skipped.
const char* const kTutorials = R"([
  {"TutorialId":"Entry","Steps":"s1,s2","TutorialVersion":0},
  {"TutorialId":"  ","TutorialName":"GoToMap","Trigger":"PassTutor","TriggerItem":"Entry","Steps":"s3"},
  {"TutorialId":"V3","Trigger":"ReachMap","TriggerValue":2,"Steps":"s2","TutorialVersion":3},
  {"TutorialId":"Typo","Trigger":"Nope","Steps":"bad, missing"},
  {"TutorialId":"","TutorialName":""},
  {"TutorialId":"NoSteps"}])";

std::unique_ptr<TutorialDataProvider> Provider(std::map<ERemoteConfigs, std::string> payloads) {
  auto provider = std::make_unique<TutorialDataProvider>(std::make_shared<Tables>(std::move(payloads)));
  provider->InitializeConfig();
  return provider;
}

TEST(TutorialConfigTest, RowsAreTypedAndLookedUpAsTheTablesSay) {
  engine::LogCapture log;
  auto provider = Provider({{ERemoteConfigs::Tutorial3, kTutorials}, {ERemoteConfigs::TutorialSteps3, kSteps}});
  EXPECT_FALSE(log.ContainsPart("falling back")) << log.Dump();

  EXPECT_EQ(provider->EntryTutorialName(), "Entry");
  const auto entry = provider->GetTutorialData("Entry");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Version, 1) << "version 0 reads as 1";
  ASSERT_EQ(entry->Steps.size(), 2u);
  // An entry is empty when its step id has no row, so both are checked before they are
  // dereferenced.
  ASSERT_TRUE(entry->Steps[0] && entry->Steps[1]);
  EXPECT_EQ(entry->Steps[0]->Target, EPlaceHolder::RollDice) << "names ignore case";
  EXPECT_EQ(entry->Steps[0]->Action, ETutorialStepType::RollDice);
  EXPECT_TRUE(entry->Steps[0]->IsKeyStep);
  EXPECT_TRUE(entry->Steps[0]->Highlight) << "the first row of a duplicated id is the one found";
  EXPECT_EQ(entry->Steps[0]->Payload, "6");
  EXPECT_EQ(entry->Steps[1]->Target, EPlaceHolder::LapEvents) << "a number is the value";
  EXPECT_EQ(entry->Steps[1]->Action, ETutorialStepType::Click) << "an empty action is a click";

  const auto map = provider->GetTutorialData("GoToMap");
  ASSERT_TRUE(map) << "a blank id takes the name";
  EXPECT_EQ(map->Trigger.type, EEventTrackerType::PassTutor);
  EXPECT_EQ(map->Trigger.item, "Entry");
  EXPECT_EQ(map->Trigger.Id, "GoToMap");
  EXPECT_EQ(map->Version, 1) << "an absent version reads as 1";
  ASSERT_TRUE(map->Steps[0]);
  // An empty target reads as None, unlike a misspelled one, which also marks the step invalid.
  EXPECT_EQ(map->Steps[0]->Target, EPlaceHolder::None);
  EXPECT_EQ(provider->GetTutorialData("V3")->Version, 3);

  // Both Entry and V3 use s2; the earlier row is the one found.
  EXPECT_EQ(provider->FindTutorialNameByStepId("s2"), std::optional<std::string>("Entry"));
  EXPECT_FALSE(provider->FindTutorialNameByStepId(""));
  EXPECT_FALSE(provider->FindTutorialNameByStepId("nowhere"));

  std::vector<std::string> triggered;
  // Five tutorials are loaded. Entry and NoSteps have no trigger and Typo names an unknown one,
  // which leaves two, in table order.
  for (const EventTrackerInfo& trigger : provider->GetTutorialTriggers()) triggered.push_back(trigger.Id);
  EXPECT_EQ(triggered, (std::vector<std::string>{"GoToMap", "V3"})) << "no empty or unknown triggers";
}

TEST(TutorialConfigTest, BadRowsAreLoggedWithTheirRowAndKeepTheirPlaceMarkedInvalid) {
  engine::LogCapture log;
  auto provider = Provider({{ERemoteConfigs::Tutorial3, kTutorials}, {ERemoteConfigs::TutorialSteps3, kSteps}});
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialDataProvider] Unknown EPlaceHolder 'RollDise' for StepId 'bad'."));
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialDataProvider] Unknown ETutorialStepType 'Clik' for StepId 'bad'."));
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialDataProvider] Unknown EEventTrackerType 'Nope' for Tutorial 'Typo'."));
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialDataProvider] Tutorial without TutorialId/TutorialName skipped."));
  EXPECT_TRUE(log.Contains(LogType::Error, "Can't find TutorialStepData for id missing"));
  EXPECT_TRUE(log.ContainsPart("'NoSteps' has no Steps")) << log.Dump();

  const auto typo = provider->GetTutorialData("Typo");
  ASSERT_TRUE(typo);
  // Neither a bad step nor a missing one is removed, so "bad, missing" still gives two entries and
  // positions match the Steps cell.
  ASSERT_EQ(typo->Steps.size(), 2u);
  ASSERT_TRUE(typo->Steps[0]);
  EXPECT_TRUE(typo->Steps[0]->Invalid);
  // The misspelled target leaves Authority in the field, so Invalid is what tells this step from
  // one that really names Authority.
  EXPECT_EQ(typo->Steps[0]->Target, EPlaceHolder::Authority);
  EXPECT_FALSE(typo->Steps[1]) << "a step id without a row leaves an empty entry";
  EXPECT_FALSE(provider->GetTutorialData("Entry")->Steps[0]->Invalid);
  EXPECT_TRUE(provider->GetTutorialData("NoSteps")->Steps.empty());

  log.Clear();
  EXPECT_FALSE(provider->GetTutorialData("Nope"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Can't find TutorialData for id Nope"));
}

TEST(TutorialConfigTest, AMissingPrimaryTableFallsBackToTheOlderPairAndNoTablesLeaveNoEntry) {
  {
    engine::LogCapture log;
    // The tables are chosen as a pair: Tutorial3 is present, but without TutorialSteps3 both older
    // tables are read, and the entry is Old, not Entry.
    auto provider = Provider({{ERemoteConfigs::Tutorial3, kTutorials},
                              {ERemoteConfigs::Tutorial, R"([{"TutorialId":"Old","Steps":"o1"}])"},
                              {ERemoteConfigs::TutorialSteps, R"([{"StepId":"o1"}])"}});
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "[TutorialDataProvider] Tutorial3/TutorialSteps3 not found under badge, falling back "
                             "to Tutorial/TutorialSteps."))
        << log.Dump();
    EXPECT_EQ(provider->EntryTutorialName(), "Old");
  }
  {
    auto provider = Provider({{ERemoteConfigs::Tutorial3, "[]"}, {ERemoteConfigs::TutorialSteps3, "[]"}});
    // Opened after the load, so the single error counted comes from asking for the entry name.
    engine::LogCapture log;
    EXPECT_EQ(provider->EntryTutorialName(), "");
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "empty lists count as present, and an empty list has no entry";
  }
}

// Empty pieces are dropped before trimming, not after. In " , a" the first piece is a space when
// it is tested, so it stays and is then trimmed to an empty id, while "a,,b" loses its middle
// piece.
TEST(TutorialConfigTest, StepListsSplitAtCommasDroppingEmptyPiecesAndTrimming) {
  struct Case {
    const char* steps;
    std::vector<std::string> ids;
  };
  for (const Case& c : std::vector<Case>{{"a, b,,c ", {"a", "b", "c"}},
                                         {"a,,b", {"a", "b"}},
                                         {" , a", {"", "a"}},
                                         {"", {}}}) {
    EXPECT_EQ(TutorialDataProvider::SplitStepIds(c.steps), c.ids) << "'" << c.steps << "'";
  }
}

// A pushed event id the board cannot find is dropped with an error at the next chance tile, and the
// tutorial's chance event never comes: every push of the shipped steps names a chance tile's row of the
// shipped events table.
TEST(TutorialConfigTest, TheShippedStepsPushOnlyChanceEventsOfTheShippedEventsTable) {
  const std::string folder = testing_support::ShippedDataFolder() + "/config/";
  const engine::Json events = engine::json::Parse(engine::fs::ReadAllText(folder + "Events.json"));
  // Both the primary and the fallback step table are checked, as the provider can load either.
  for (const char* table : {"TutorialSteps3.json", "TutorialSteps.json"}) {
    int pushes = 0;
    for (const engine::Json& step : engine::json::Parse(engine::fs::ReadAllText(folder + table))) {
      if (step["Action"] != "PushNextEventId") continue;
      ++pushes;
      // The first piece of the payload is the event id. stoi throws when it is not a number, which
      // also fails the test.
      const std::vector<std::string> payload = TutorialSteps::SplitPayload(step["Payload"].get<std::string>());
      ASSERT_FALSE(payload.empty()) << table << " " << step["StepId"];
      const int id = std::stoi(payload.front());
      bool found = false;
      // A matching id is not enough; the row must have the type "Once" as well.
      for (const engine::Json& row : events) found = found || (row["Id"] == id && row["Type"] == "Once");
      EXPECT_TRUE(found) << table << " " << step["StepId"] << " pushes event " << id;
    }
    // Keeps the test from passing with nothing checked, for example after the action is renamed in
    // a table.
    EXPECT_GT(pushes, 0) << table;
  }
}

}  // namespace tutorial_config_tests
