/*
 * Checks LocalizationProvider: looking up and formatting terms, choosing the first language,
 * switching, and what its installer and console command do with it. The provider sits between
 * three shared objects that the fixture owns: the terms, the user settings with the saved language
 * index, and the content service. A test prepares these first and then calls Make, because the
 * provider takes the settings and terms, and reads the language list, when it is built. Results
 * are read from the provider, the saved index, the recorded content calls and the counter of
 * language changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IResourceLocalizationController.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/numeric/Value.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/LocalizationCheats.h"
#include "platform/LocalizationInstaller.h"
#include "platform/LocalizationProvider.h"
#include "platform/UserSettingsStorage.h"
#include "ui/IModalPopupController.h"

namespace localization_tests {

using engine::localization::LocalizationManager;

// Records the content questions; answers "ready" as told.
class RecordingContent final : public IResourceLocalizationController {
 public:
  engine::Task<bool> IsResourceLocalizationReady(std::string code) override {
    calls.push_back("ready? " + code);
    return engine::Task<bool>::FromResult(ready);
  }
  engine::Task<> LoadResourceLocalization(std::string code) override {
    calls.push_back("load " + code);
    return engine::CompletedTask();
  }
  bool ready = true;
  std::vector<std::string> calls;
};

// Builds the language list as JSON, taking the first two letters of a name in lower case as its
// code: "Russian" gives "ru" and "German" gives "ge". The codes only have to agree within a test,
// not with a standard. Names are not escaped, so they must not contain quotes or backslashes.
std::string ListJson(const std::vector<std::string>& names) {
  std::string json = "[";
  for (const auto& name : names) {
    std::string code = name.substr(0, 2);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The text is longer than "[" only after the first entry, so a comma goes before each entry
    // but the first.
    json += (json.size() > 1 ? "," : "") + std::string(R"({"name": ")") + name + R"(", "code": ")" + code + R"("})";
  }
  return json + "]";
}

// Popups nobody answers: what the localization's dialogs need to be built.
class UnansweredPopups final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams, EModalViewMode, EModalPopupSize) override {
    // The source is dropped without setting a result, so the returned task is never completed with
    // an answer.
    return engine::TaskCompletionSource<bool>().Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
};

// Terms for every listed language (each answering its code for "k"), a fresh user settings model and
// a content service that records what it is asked.
class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    // The package saves the current language in the preferences, which outlast a test; a leftover
    // would decide the language of the next one.
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
    Languages({"English", "Russian"});
  }
  ~LocalizationTest() override {
    engine::Application::Testing::Reset();
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
  }

  // Replaces the whole terms object, so a provider made earlier keeps the old one. Call this
  // before Make. A failed assertion here leaves only this helper; the test itself goes on.
  void Languages(const std::vector<std::string>& names) {
    terms = std::make_shared<LocalizationManager>();
    ASSERT_TRUE(terms->LoadLanguageList(ListJson(names)));
    for (const auto& name : names) {
      const std::string code = terms->LanguageCode(name);
      // Since "k" is translated as the language's own code, Get("k") reveals which language's
      // terms are in use.
      terms->SetTerm(code, "k", code);
    }
  }

  std::shared_ptr<LocalizationProvider> Make() {
    // The content service is looked up through this fixture when first needed, while settings and
    // terms are handed over as they are now. The provider must therefore not be used after the
    // fixture is gone.
    auto provider = std::make_shared<LocalizationProvider>(
        engine::di::Lazy<IResourceLocalizationController>([this] { return content; }), settings, terms);
    // Each provider made adds its own subscription to the one counter, so a test that makes a
    // second provider has to reset the counter first.
    provider->OnLanguageChange().Subscribe([this] { ++changes; });
    return provider;
  }

  std::shared_ptr<LocalizationManager> terms;
  std::shared_ptr<UserSettingsStorage> settings = std::make_shared<UserSettingsStorage>();
  std::shared_ptr<RecordingContent> content = std::make_shared<RecordingContent>();
  int changes = 0;
};

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyBetweenHashesWithOneRedWarning) {
  terms->SetTerm("en", "Main/greeting", "Hello, {0}! You have {1} coins.");
  terms->SetTerm("en", "Main/empty", "");
  auto localization = Make();
  engine::LogCapture log;

  EXPECT_EQ(localization->Get("Main/greeting"), "Hello, {0}! You have {1} coins.");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  EXPECT_EQ(localization->Get("Main/absent"), "#Main/absent#");
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            std::vector<std::string>{"<color=#FF0000>Warning: Localization key Main/absent not found</color>"});
  // An empty translation counts as missing.
  EXPECT_EQ(localization->Get("Main/empty"), "#Main/empty#");

  const std::vector<engine::Value> args{engine::Value(std::string("Ann")), engine::Value(7)};
  EXPECT_EQ(localization->GetFormat("Main/greeting", args), "Hello, Ann! You have 7 coins.");
  EXPECT_EQ(localization->GetFormat("Main/absent", args), "#Main/absent#");
  // One warning per failed lookup: the absent key, the empty translation, and the absent key asked
  // with arguments. The two successful lookups of the greeting add none.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
}

TEST_F(LocalizationTest, AFormatThatDoesNotFitItsArgumentsShowsAsWrittenWithOneWarning) {
  struct Case {
    const char* term;
    const char* shown;
    bool warns;
  };
  // {1,3} pads 7 to three characters and doubled braces become single ones, so the first row fits
  // without a warning. An index past the arguments, such as {2}, stays as written. An argument the
  // text never uses also warns, as in "Hello there.". In a broken text the readable parts are
  // still filled: "{0 and {1}" keeps "{0 and " and turns {1} into 7.
  const Case cases[] = {
      {"Hello, {0}! You have {1,3} coins, {{really}}.", "Hello, Ann! You have   7 coins, {really}.", false},
      {"Hello, {0}! You have {2} coins.", "Hello, Ann! You have {2} coins.", true},
      {"Hello there.", "Hello there.", true},
      {"Hello, {0}!", "Hello, Ann!", true},
      {"Broken {0 and {1}", "Broken {0 and 7", true},
      {"A lone } and {0} {1}", "A lone } and Ann 7", true},
      {"Open {1:", "Open {1:", true},
  };
  const std::vector<engine::Value> args{engine::Value(std::string("Ann")), engine::Value(7)};
  for (const auto& c : cases) {
    terms->SetTerm("en", "Main/t", c.term);
    auto localization = Make();
    engine::LogCapture log;
    std::string shown;
    // The assignment sits inside the check so that a throwing format is reported for this row and
    // the loop goes on with an empty text.
    EXPECT_NO_THROW(shown = localization->GetFormat("Main/t", args)) << c.term;
    EXPECT_EQ(shown, c.shown) << c.term;
    const auto warnings = log.Lines(engine::LogType::Warning);
    // Stops the test on a wrong count, since the next step reads the first warning and would go
    // out of bounds on an empty list.
    ASSERT_EQ(warnings.size(), c.warns ? 1u : 0u) << c.term << "\n" << log.Dump();
    if (c.warns) {
      EXPECT_NE(warnings[0].find("'Main/t'"), std::string::npos) << warnings[0];
    }
  }
}

TEST_F(LocalizationTest, GetAndReplaceReplacesEveryOccurrence) {
  terms->SetTerm("en", "Main/gv", "{GV} now, {GV} later, {gv} stays");
  auto localization = Make();
  EXPECT_EQ(localization->GetAndReplace("Main/gv", "{GV}", "5"), "5 now, 5 later, {gv} stays");
  // The replacement works on the text that Get would show: the missing key becomes "#Main/absent#"
  // first, and only then is "absent" replaced.
  EXPECT_EQ(localization->GetAndReplace("Main/absent", "absent", "x"), "#Main/x#");
}

TEST_F(LocalizationTest, TheFirstLanguageIsTheDevicesElseEnglishElseTheFirstListed) {
  struct Case {
    DeviceLanguage device;
    std::vector<std::string> list;
    DeviceLanguage applied;
    int index;
  };
  // The index is the position in the row's own list, not a fixed number per language. German on
  // {"Russian", "English"} finds no German, falls back to English and saves 1. On {"Russian",
  // "Ukrainian"} English is missing as well, so the first entry wins and 0 is saved.
  const Case cases[] = {
      {DeviceLanguage::Russian, {"English", "Russian"}, DeviceLanguage::Russian, 1},
      {DeviceLanguage::German, {"English", "Russian"}, DeviceLanguage::English, 0},
      {DeviceLanguage::German, {"Russian", "Ukrainian"}, DeviceLanguage::Russian, 0},
      {DeviceLanguage::German, {"Russian", "English"}, DeviceLanguage::English, 1},
      {DeviceLanguage::English, {"Ukrainian", "English", "Russian"}, DeviceLanguage::English, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(DeviceLanguageName(c.device) + " on " + ListJson(c.list));
    engine::Application::Testing::SetLanguage(c.device);
    Languages(c.list);
    // Fresh settings hold no saved index; with the one of the former row, this would no longer be
    // a first choice.
    settings = std::make_shared<UserSettingsStorage>();
    content->calls.clear();
    auto localization = Make();

    localization->ConfigureLanguage();
    EXPECT_EQ(localization->CurrentLanguage(), c.applied);
    EXPECT_EQ(settings->Locale(), c.index);
    EXPECT_EQ(localization->Get("k"), terms->LanguageCode(DeviceLanguageName(c.applied)));
    // The first choice skips the content check.
    EXPECT_TRUE(content->calls.empty());
  }
}

TEST_F(LocalizationTest, ASavedChoiceIsKeptByTheNextLaunch) {
  engine::Application::Testing::SetLanguage(DeviceLanguage::Russian);
  // This provider is gone after the statement. What the first launch decided lives on in the
  // settings and the preferences.
  Make()->ConfigureLanguage();
  ASSERT_EQ(settings->Locale(), 1);

  // The next launch: the device now reports German, the package restores its language, the settings
  // hold the saved index.
  engine::Application::Testing::SetLanguage(DeviceLanguage::German);
  auto savedSettings = settings;
  Languages({"English", "Russian"});
  ASSERT_TRUE(terms->RestoreLanguage());
  settings = savedSettings;
  // The first launch raised its changes on the same counter; from here on only the second launch
  // counts.
  changes = 0;
  auto localization = Make();
  localization->ConfigureLanguage();
  // A device set to German would lead to English at index 0, so Russian shows that the saved
  // choice won over the device.
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_EQ(settings->Locale(), 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, SwitchingRaisesOneChangeAndTheCurrentLanguageNone) {
  settings->SetLocale(0);
  auto localization = Make();
  ASSERT_EQ(localization->CurrentLanguage(), DeviceLanguage::English);
  ASSERT_EQ(localization->GetCurrentLanguageCode(), "en");

  // Asking for the current language is a success, not an error, but the listeners must not be told
  // of a change that did not happen.
  auto same = localization->SetLanguage(DeviceLanguage::English);
  EXPECT_TRUE(same.IsSucceeded());
  EXPECT_EQ(changes, 0);
  auto other = localization->SetLanguage(DeviceLanguage::Russian);
  EXPECT_TRUE(other.IsSucceeded());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_EQ(localization->GetCurrentLanguageCode(), "ru");
  EXPECT_EQ(localization->Get("k"), "ru");
  // A switch leaves the saved index to whoever chose the language.
  EXPECT_EQ(settings->Locale(), 0);
}

TEST_F(LocalizationTest, AChosenLanguagesDistrictContentIsLoadedWhenNotReady) {
  struct Case {
    int savedIndex;
    bool ready;
    std::vector<std::string> calls;
  };
  // An index of -1 means that no language has been chosen yet: the content service is not asked,
  // even though it would answer "not ready". With a saved index it is asked first, and the load
  // follows only when the answer is no. The code passed is the new language's, "ru".
  const Case cases[] = {
      {-1, false, {}},
      {0, true, {"ready? ru"}},
      {0, false, {"ready? ru", "load ru"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedIndex);
    Languages({"English", "Russian"});
    settings = std::make_shared<UserSettingsStorage>();
    settings->SetLocale(c.savedIndex);
    content->calls.clear();
    content->ready = c.ready;
    auto localization = Make();
    auto change = localization->SetLanguage(DeviceLanguage::Russian);
    EXPECT_TRUE(change.IsSucceeded());
    // The whole list is compared, so the order of question and load counts as well as their
    // number.
    EXPECT_EQ(content->calls, c.calls);
    EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  }
}

TEST_F(LocalizationTest, ASwitchToALanguageWithoutTermsFailsItsTask) {
  Languages({"English"});
  // Loads a second list into the same terms object without adding terms, which leaves German
  // listed and selectable but with nothing to show.
  ASSERT_TRUE(terms->LoadLanguageList(ListJson({"English", "German"})));
  auto localization = Make();
  auto change = localization->SetLanguage(DeviceLanguage::German);
  // The error arrives in the task and not as an exception at the call. The old language stays and
  // no listener is called, so a failed switch leaves no half-done state.
  EXPECT_TRUE(change.IsFailed());
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::English);
  EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, TheListKeepsOnlyMemberNamesInDataOrderAndNeverChanges) {
  // "english" is dropped because names are matched with their case, and "Elvish" because it is no
  // DeviceLanguage member. The other two keep the order of the data, with Russian first.
  ASSERT_TRUE(terms->LoadLanguageList(R"([{"name": "Russian", "code": "ru"}, {"name": "english", "code": "en"},
      {"name": "Elvish", "code": "el"}, {"name": "English", "code": "en"}])"));
  auto localization = Make();
  const std::vector<DeviceLanguage> expected{DeviceLanguage::Russian, DeviceLanguage::English};
  EXPECT_EQ(localization->GetAllLanguages(), expected);
  EXPECT_EQ(localization->GetLanguageCode("Russian"), "ru");
  // The default is English although it is second in the list, so it does not come from the
  // position.
  EXPECT_EQ(localization->DefaultLanguage(), DeviceLanguage::English);

  // The terms object gets a new list after the provider was built. The provider must go on
  // answering from the list it read at the start, because saved indexes are positions in it.
  ASSERT_TRUE(terms->LoadLanguageList(ListJson({"Ukrainian"})));
  EXPECT_EQ(localization->GetAllLanguages(), expected);
}

TEST_F(LocalizationTest, DataWithoutADeviceLanguageNameStopsTheStart) {
  ASSERT_TRUE(terms->LoadLanguageList(R"([{"name": "Elvish", "code": "el"}, {"name": "russian", "code": "ru"}])"));
  try {
    Make();
    // Reached only if the constructor accepted the list. FAIL returns from the test and does not
    // throw, so the handler below cannot swallow it.
    FAIL() << "no language was accepted";
  } catch (const engine::InvalidOperation& e) {
    EXPECT_EQ(std::string(e.what()),
              "[LocalizationProvider] The localization data enables no language named as a DeviceLanguage "
              "member (enabled: Elvish, russian)");
  }

  // The same data must also stop a start through the installer: building the non-lazy objects has
  // to pass the error on instead of hiding it.
  engine::di::Container container;
  container.BindInstance(terms);
  container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
  container.Bind<IResourceLocalizationController>().FromInstance(content);
  container.Bind<IModalPopupController>().To<UnansweredPopups>().AsSingle();
  container.Install<LocalizationInstaller>();
  EXPECT_THROW(container.ResolveNonLazy(), engine::Exception);
}

TEST_F(LocalizationTest, DisposingDropsTheChangeHandlers) {
  auto localization = Make();
  localization->Dispose();
  // The language is changed on the terms directly, past the disposed provider. Without the
  // clean-up this would still reach the counter.
  terms->SetLanguage("ru");
  EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, TheConsoleSwitchesByListPositionAndKeepsTheSavedIndex) {
  settings->SetLocale(0);
  auto console = std::make_shared<engine::console::DebugConsole>();
  std::shared_ptr<ILocalization> localization = Make();
  LocalizationCheats cheats(console, localization);

  // The argument is a position in the provider's list: 1 is Russian in {"English", "Russian"}, and
  // 2 is one past the end, which makes the command fail and leaves the language as it was.
  const auto switched = console->Execute("change_language 1");
  EXPECT_TRUE(switched.ok);
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_EQ(settings->Locale(), 0);

  const auto outside = console->Execute("change_language 2");
  EXPECT_FALSE(outside.ok);
  EXPECT_EQ(localization->CurrentLanguage(), DeviceLanguage::Russian);
}

}  // namespace localization_tests
