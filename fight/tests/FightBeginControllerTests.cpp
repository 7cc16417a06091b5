/*
 * Drives a fight's intro from its start to the hand-over against fakes and counts what comes out.
 * The fakes answer with tasks that are already finished or already failed, so they add no delay of
 * their own, and flags in them switch the failures on. The fixture wires a controller to these
 * shared fakes; a test then plays a fight, steps the harness frames and compares three counters:
 * scenes opened, HUD fade-ins and hand-overs. Because the hand-over event belongs to a controller,
 * a test that builds another one and counts hand-overs has to subscribe again and reset the
 * counters first.
 */
#include "fight/presentation/intro/FightBeginController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/FightPopup.h"
#include "economy/presentation/FightBeginSubview.h"
#include "economy/presentation/FightPopupTemplates.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/EnemyProfileVisualData.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/IFightIntroDialogue.h"
#include "fight/presentation/BossPresentationScreen.h"
#include "fight/presentation/intro/FightIntroViews.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/screens/ProfileDrawer.h"

namespace fight_begin_controller_tests {

// Seconds per harness frame: two frames are 0.04 s, and 1.3 s is 65 frames.
constexpr double kStep = 0.02;
// The one id that Templates below turns into a Boss; the tests use other ids for ordinary cards.
constexpr std::int32_t kBossCard = 9;

// Hands out the shipped router, popup and boss screen it was given; counts the requests and releases.
class Views final : public IViewProvider {
 public:
  LootViewRouter* router = nullptr;
  FightPopup* popup = nullptr;
  BossPresentationScreen* boss = nullptr;
  int bossRequests = 0;
  int bossReleases = 0;

 protected:
  // Picks the view by the requested type. An unknown type, or a view the test has set to null,
  // still gives a successful task, but with a null result, which is how a build without the popup
  // is imitated. The boss request is counted even when the boss pointer is null.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    engine::Component* view = nullptr;
    if (request.id.type == typeid(LootViewRouter)) view = router;
    if (request.id.type == typeid(FightPopup)) view = popup;
    if (request.id.type == typeid(BossPresentationScreen)) {
      ++bossRequests;
      view = boss;
    }
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // Drops the asset reference and takes the same path, so a boss screen asked for this way is
  // counted too.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Reports a miss every time, so a view can be had from this provider only through the two
  // requests above.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  // Counts the release but keeps the pointer, so a later request returns the same screen. The
  // release test needs this to compare the screen before and after.
  bool ReleaseBinding(const ViewId& id) override {
    if (id.type == typeid(BossPresentationScreen)) ++bossReleases;
    return true;
  }
};

// A portrait for every gang and a boss picture; either may be set to fail.
class Visuals final : public IDromakVisualProvider {
 public:
  bool failPortrait = false;
  bool failProfile = false;
  // Two different sprites, so a test can tell from the picture on screen whether the portrait or
  // the boss lookup supplied it.
  std::shared_ptr<engine::Sprite> portrait = engine::Sprites::Get("class_rat");
  std::shared_ptr<engine::Sprite> bossSprite = engine::Sprites::Get("class_toughguy");

  // The failure travels inside the returned task and is not thrown at the call, so it reaches the
  // controller where it takes the task's result.
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    if (failPortrait) return engine::Task<SpriteRef>::FromException(std::runtime_error("portrait broke"));
    return engine::Task<SpriteRef>::FromResult(portrait);
  }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    if (failProfile) return engine::Task<EnemyProfileVisual>::FromException(std::runtime_error("profile broke"));
    return engine::Task<EnemyProfileVisual>::FromResult(EnemyProfileVisual{bossSprite, false});
  }
  // The lookups from here to the prewarm calls throw at the call itself. An intro that starts to
  // use one of them shows up at once instead of quietly getting a null visual.
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { throw std::logic_error("unused"); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("unused");
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("unused");
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override { throw std::logic_error("unused"); }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string&) override {
    throw std::logic_error("unused");
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { throw std::logic_error("unused"); }
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { throw std::logic_error("unused"); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { throw std::logic_error("unused"); }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { throw std::logic_error("unused"); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { throw std::logic_error("unused"); }
  // Prewarming finishes at once and loads nothing, so it can neither hold up nor fail an intro.
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    return engine::CompletedTask();
  }
};

// Knows one dialogue, "intro_1"; its end comes when the test calls Finish.
class Dialogue final : public IFightIntroDialogue {
 public:
  bool Play(std::string_view id, std::function<void(EDialogueSide)> onFinished) override {
    // Counted before the id is checked, so a refused dialogue is seen too; the test with an
    // unknown id waits for exactly this count.
    ++plays;
    // A refusal drops the callback, so the caller has to go on by itself when it gets false.
    if (id != "intro_1") return false;
    finished = std::move(onFinished);
    return true;
  }
  void Finish(EDialogueSide side) {
    // The callback is moved out before it runs, so a callback that starts another dialogue can
    // store a new one without overwriting the function being executed. With no callback stored the
    // call does nothing, which lets the failure test call it for intros that never had a dialogue.
    auto done = std::move(finished);
    if (done) done(side);
  }
  int plays = 0;
  std::function<void(EDialogueSide)> finished;
};

class Hud final : public testing_support::BoardHudStub {
 public:
  // A count and not a flag, so that a second fade-in fails a test just as a missing one does.
  void FadeInRootCanvas() override { ++fadeIns; }
  int fadeIns = 0;
};

// Card kBossCard is the only Boss; every other card is Common.
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    return std::make_shared<DromakInfoData>(id, id == kBossCard ? ERarity::Boss : ERarity::Common,
                                            std::vector<std::string>{});
  }
};

// Sets the id, the level and the enemy flag and leaves the other fields at their defaults.
DromakCard Card(std::int32_t id, std::int32_t level = 1) {
  DromakCard card;
  card.ID = id;
  card.level = level;
  card.isEnemy = true;
  return card;
}

// With the default gang the leader is card 3: neither 3 nor 4 is a Boss, so the first card wins.
FightData Fight(EFightType type, std::vector<DromakCard> mobsters = {Card(3), Card(4)}) {
  FightData fight;
  fight.mobData.type = type;
  fight.mobData.enemyName = "Gang of the docks";
  fight.mobData.mobsters = std::move(mobsters);
  return fight;
}

// Member order matters here: the harness comes first and so is destroyed last, and the container
// outlives the locator built over it. The constructor boots the harness, registers the item
// templates and binds the card templates before it builds the views and the controller.
class FightBeginControllerTest : public ::testing::Test {
 protected:
  FightBeginControllerTest() : h(kStep) {
    h.Boot();
    ItemViewTemplates::Register();
    container.BindInstance(std::static_pointer_cast<IDromakTemplatesProvider>(std::make_shared<Templates>()));
    located = std::make_unique<ServiceLocator>(container);
    views->router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
    views->popup = engine::Instantiate(FightPopupTemplates::MakeFightPopup()).GetComponent<FightPopup>();
    // The popup gets the same provider that hands it out, so the views it asks for also come from
    // the fakes.
    views->popup->Construct(views);
    views->boss = engine::Instantiate(FightIntroViews::MakeBossPresentationScreen()).GetComponent<BossPresentationScreen>();
    controller = Make();
    // The subscription belongs to this controller; one made later by Make starts with no listener.
    controller->OnTransitionEnded().Subscribe([this] { ++transitions; });
  }
  // The active config is global, so the one found at the start is put back, or a tester flag set
  // here would leak into later tests.
  ~FightBeginControllerTest() override { GameConfigSO::inUse = previousConfig; }

  // Each call pairs a new controller with a new popup provider, while the views, visuals, dialogue
  // and HUD are shared. Their counts therefore carry over from one controller to the next until a
  // test resets them.
  std::shared_ptr<FightBeginController> Make() {
    return std::make_shared<FightBeginController>(views, std::make_shared<FightPopupProvider>(views), nullptr, visuals,
                                                  dialogue,
                                                  std::make_shared<testing_support::DromakNamesStub>(), nullptr,
                                                  nullptr, hud);
  }

  // The second argument is the callback that opens the fight scene, so the scenes counter tells
  // how often the controller ran it.
  void Play(const FightData& fight) {
    controller->InFightTransition(fight, [this] { ++scenes; });
  }

  // The encounter subview shown by the popup, if any.
  FightBeginSubview* ShownEncounter() const {
    // Needs a popup in the provider, so the case that removes it must not call this.
    for (const auto& view : views->popup->ActiveViews())
      if (auto* typed = dynamic_cast<FightBeginSubview*>(view.get())) return typed;
    return nullptr;
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> located;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Dialogue> dialogue = std::make_shared<Dialogue>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<FightBeginController> controller;
  // Read while the members are initialised, before the constructor body boots the harness and
  // before a test can replace the config.
  std::shared_ptr<GameConfigSO> previousConfig = GameConfigSO::inUse;
  int transitions = 0;
  int scenes = 0;
};

// The defence set-up and a build without the popup both skip the encounter: the scene, the HUD and the
// hand-over come at once, each once.
TEST_F(FightBeginControllerTest, WithoutAnEncounterTheFightIsHandedOverAtOnce) {
  struct Case {
    const char* name;
    EFightType type;
    bool popup;
  };
  for (const Case& c : {Case{"defence set-up", EFightType::PvpDefence, true}, Case{"no popup", EFightType::Attack, false}}) {
    SCOPED_TRACE(c.name);
    // The popup is not restored afterwards, so the case without it has to stay last in the list.
    if (!c.popup) views->popup = nullptr;
    controller = Make();
    transitions = scenes = hud->fadeIns = 0;
    controller->OnTransitionEnded().Subscribe([this] { ++transitions; });
    Play(Fight(c.type));
    // These 0.04 s are far shorter than the second and a half an encounter stays up, so a
    // hand-over by now proves that no card was waited for.
    h.RunFrames(2);
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(hud->fadeIns, 1);
    EXPECT_EQ(transitions, 1);
  }
}

// The encounter opens the scene, shows the leader's card for a second and a half, then hides and hands over
// once; the close button's tap meanwhile does not end the intro a second time.
TEST_F(FightBeginControllerTest, TheEncounterShowsTheLeaderForOneAndAHalfSecondsThenHandsOverOnce) {
  Play(Fight(EFightType::Attack));
  // Two frames bring the card up and use 0.04 s of its time. The next 1.3 s lead to 1.34 s, still
  // short of 1.5, and another 0.5 s to 1.84 s, past it.
  h.RunFrames(2);
  EXPECT_EQ(scenes, 1);
  FightBeginSubview* shown = ShownEncounter();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->_profileDrawer->nameText->text(), "Gang of the docks");
  EXPECT_FALSE(views->popup->CloseEndButton->gameObject().activeSelf());
  h.RunFor(1.3);
  EXPECT_EQ(transitions, 0) << "the card is still up";
  h.RunFor(0.5);
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(hud->fadeIns, 1);
  // Comes after the hand-over, when the popup has already been hidden by its own timer. This late
  // hide must leave the three counts at one.
  controller->HidePopup();
  h.RunFor(0.5);
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(hud->fadeIns, 1);
  EXPECT_EQ(scenes, 1);
}

// The leader is the first Boss card wherever it stands, else the first card; a name key is shown localized
// in place of the plain name.
TEST_F(FightBeginControllerTest, TheLeaderIsTheFirstBossCardAndTheKeyNamesIt) {
  MobData gang = Fight(EFightType::Attack, {Card(3), Card(kBossCard), Card(4)}).mobData;
  ASSERT_NE(FightBeginController::LeaderOf(gang), nullptr);
  EXPECT_EQ(FightBeginController::LeaderOf(gang)->ID, kBossCard);
  gang.mobsters = {Card(5), Card(6)};
  EXPECT_EQ(FightBeginController::LeaderOf(gang)->ID, 5);
  // An empty gang has no leader and gives null, so callers have to check before they read the
  // card.
  gang.mobsters.clear();
  EXPECT_EQ(FightBeginController::LeaderOf(gang), nullptr);

  // The levels are 4 and 6, so the mean is (4 + 6) / 2 = 5. That differs from both cards, which
  // shows that the leader's own level 6 is not the one displayed.
  FightData keyed = Fight(EFightType::Attack, {Card(3, 4), Card(kBossCard, 6)});
  // The plain name from Fight is still set, so the key has to win over it. In this set-up a key
  // comes back as its own text, which is why the key itself is expected on screen.
  keyed.mobData.enemyNameKey = "Characters/boss.name.2";
  Play(keyed);
  h.RunFrames(2);
  FightBeginSubview* shown = ShownEncounter();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->_profileDrawer->nameText->text(), "Characters/boss.name.2");
  EXPECT_EQ(shown->_profileDrawer->profileImage->sprite(), visuals->portrait);

  // Calls the builder directly, without a controller or popup. The fake portrait is ready at once,
  // so the task has finished by the time it returns and no frame is needed.
  engine::Task<std::shared_ptr<const FightEncounterData>> built =
      FightBeginController::BuildBeginVisualAsync(visuals, keyed.mobData, Card(kBossCard, 6), "Boss", 120);
  ASSERT_TRUE(built.IsSucceeded());
  const FightEncounterData* visual = built.Result().get();
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->EnemyLeader->enemyId, kBossCard);
  EXPECT_EQ(visual->EnemyLeader->level, 5) << "the gang's mean level";
  EXPECT_EQ(visual->PlayerPowerSum, 120);
}

// PvP is switched off: its fight says so once and shows the plain encounter.
TEST_F(FightBeginControllerTest, APvpFightWithPvpOffShowsThePlainEncounter) {
  // Has to exist before the build starts, since the message is logged during that call.
  engine::LogCapture log;
  engine::Task<std::shared_ptr<const FightEncounterData>> built =
      FightBeginController::BuildBeginVisualAsync(visuals, Fight(EFightType::Pvp).mobData, Card(3), "Rival", 10);
  ASSERT_TRUE(built.IsSucceeded());
  // A null player profile is what marks the plain encounter; the PvP body test at the end sets one
  // and gets the other body.
  EXPECT_EQ(built.Result()->PlayerProfile, nullptr) << "the plain encounter";
  const auto errors = log.Lines(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The whole message is compared, so rewording it in the controller means changing it here as
  // well.
  EXPECT_EQ(errors.front(),
            "FightBeginController: бой типа Pvp, но PvP выключен — используем обычную визуализацию интро.");
}

// With an opening dialogue the fight is handed over as its window opens; the boss then comes from the side
// of the last step, and the HUD only after the boss has left.
TEST_F(FightBeginControllerTest, ADialogueHandsOverAsItOpensAndTheBossComesFromItsLastSide) {
  FightData fight = Fight(EFightType::Bossfight, {Card(kBossCard)});
  fight.dialogueStart = "intro_1";
  Play(fight);
  // Long enough for the intro to reach the dialogue, which then stays open until the test finishes
  // it. The hand-over seen below therefore cannot come from the dialogue's end.
  h.RunFor(2);
  EXPECT_EQ(dialogue->plays, 1);
  EXPECT_EQ(transitions, 1) << "handed over as the dialogue opened";
  EXPECT_EQ(hud->fadeIns, 0);
  dialogue->Finish(EDialogueSide::Right);
  // Read straight after Finish with no frame in between, so this is where the boss starts and not
  // a point along its way.
  const engine::Vector3 start = views->boss->bossPicture->transform().localPosition();
  EXPECT_GT(start.x, 0) << "from the bottom-right";
  EXPECT_LT(start.y, 0);
  EXPECT_EQ(views->boss->bossPicture->sprite(), visuals->bossSprite);
  h.RunFor(2);
  EXPECT_EQ(hud->fadeIns, 0) << "the boss is still on screen";
  // Five seconds in all since the dialogue ended: at two the boss still holds the HUD back, at
  // five it has gone. The hand-over count stays at one, so the boss's exit does not hand over
  // again.
  h.RunFor(3);
  EXPECT_EQ(hud->fadeIns, 1);
  EXPECT_EQ(transitions, 1);
}

// A boss fight without a dialogue presents the boss from the left; an unknown dialogue id plays none.
TEST_F(FightBeginControllerTest, WithoutADialogueTheBossComesFromTheLeft) {
  FightData fight = Fight(EFightType::Bossfight, {Card(kBossCard)});
  fight.dialogueStart = "no_such_dialogue";
  Play(fight);
  // Stops as soon as the refused request is counted, so the position read next is still near the
  // start of the boss's way in. A fixed wait could let the picture move past the centre.
  h.RunUntil([this] { return dialogue->plays == 1; });
  const engine::Vector3 start = views->boss->bossPicture->transform().localPosition();
  EXPECT_LT(start.x, 0) << "from the bottom-left";
  // The opposite order to the test above: with no dialogue open, the fight is handed over after
  // the boss and not before it.
  EXPECT_EQ(transitions, 0) << "the boss is presented first";
  h.RunFor(5);
  EXPECT_EQ(transitions, 1);
  EXPECT_EQ(hud->fadeIns, 1);
}

// Every way an intro can go wrong still ends it with the HUD in and one hand-over, and opens the fight.
TEST_F(FightBeginControllerTest, EveryFailingIntroStillHandsOverOnce) {
  struct Case {
    const char* name;
    // Spoils either the fight data or the shared visuals; it runs just before the fight is played.
    std::function<void(FightData&)> arrange;
  };
  const std::vector<Case> cases{
      {"empty gang", [](FightData& f) { f.mobData.mobsters.clear(); }},
      {"portrait fails", [this](FightData&) { visuals->failPortrait = true; }},
      {"boss picture fails", [this](FightData& f) {
         f.mobData.type = EFightType::Bossfight;
         visuals->failProfile = true;
       }},
      {"boss picture fails after a dialogue", [this](FightData& f) {
         f.mobData.type = EFightType::Bossfight;
         // Here the picture breaks after the fight has already been handed over, so the recovery
         // must bring the HUD in without a second hand-over.
         f.dialogueStart = "intro_1";
         visuals->failProfile = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The visuals are shared between the cases, so a failure switched on by one would otherwise
    // stay on for the next.
    visuals->failPortrait = visuals->failProfile = false;
    controller = Make();
    transitions = scenes = hud->fadeIns = 0;
    controller->OnTransitionEnded().Subscribe([this] { ++transitions; });
    FightData fight = Fight(EFightType::Attack);
    c.arrange(fight);
    // A new capture for each case, so the error count at the end cannot be met by a message from
    // an earlier one.
    engine::LogCapture log;
    Play(fight);
    h.RunFor(2);
    // Ends the dialogue in the one case that has it and does nothing in the others.
    dialogue->Finish(EDialogueSide::Left);
    h.RunFor(1);
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(hud->fadeIns, 1);
    EXPECT_EQ(transitions, 1);
    // Either kind of log entry will do: what matters is that the failure is reported and not
    // swallowed.
    EXPECT_GE(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 1u);
  }
}

// The unload gives the boss screen back and keeps the popup; the next prewarm fetches the screen again.
TEST_F(FightBeginControllerTest, ReleasingTheIntroViewsKeepsThePopup) {
  engine::Task<> prewarm = controller->PrewarmIntroAsync();
  // One frame is enough because the fake provider answers at once.
  h.RunFrames(1);
  ASSERT_TRUE(prewarm.IsSucceeded());
  EXPECT_EQ(controller->BossScreen(), views->boss);
  controller->ReleaseIntroViews();
  EXPECT_EQ(views->bossReleases, 1);
  EXPECT_EQ(controller->BossScreen(), nullptr);
  EXPECT_TRUE(views->popup) << "the popup is kept";
  // The controller has already let go of the screen, so this second release must not reach the
  // provider.
  controller->ReleaseIntroViews();
  EXPECT_EQ(views->bossReleases, 1) << "nothing left to release";
  engine::Task<> again = controller->PrewarmIntroAsync();
  h.RunFrames(1);
  // One request per prewarm: after the release the controller has to ask again and may not reuse
  // its old pointer.
  EXPECT_EQ(views->bossRequests, 2);
  EXPECT_EQ(controller->BossScreen(), views->boss);
}

// The power sums are for testers only.
TEST_F(FightBeginControllerTest, ThePowerSumsShowInTesterBuildsOnly) {
  for (const bool tester : {true, false}) {
    SCOPED_TRACE(tester ? "tester" : "player");
    // Replaced before the controller is made and the fight played, so both see the flag of this
    // round.
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    GameConfigSO::inUse->IAmTester = tester;
    controller = Make();
    Play(Fight(EFightType::Attack));
    h.RunFrames(2);
    FightBeginSubview* shown = ShownEncounter();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_playerPowerSumText->gameObject().activeSelf(), tester);
    EXPECT_EQ(shown->_enemyPowerSumText->gameObject().activeSelf(), tester);
    if (tester) {
      // For the plain cards from Card the enemy sum comes out as 0; the label and the number are
      // checked together.
      EXPECT_EQ(shown->_enemyPowerSumText->text(), "E_PWR_Sum: 0");
    }
    // Outlasts the second and a half of the encounter, so this round's card is gone before the
    // next round looks for its own.
    h.RunFor(2);
  }
}

// The PvP body shows both portraits, mirrors the player's when asked and hides a missing one.
TEST_F(FightBeginControllerTest, ThePvpBodyDrawsBothSides) {
  auto enemy = std::make_shared<DromakProfileData>();
  enemy->name = "Rival";
  auto player = std::make_shared<DromakProfileData>();
  player->name = "Me";
  auto encounter = std::make_shared<FightEncounterData>();
  encounter->EnemyLeader = enemy;
  // Setting the player's profile is what sends the record to the PvP body.
  encounter->PlayerProfile = player;
  // The enemy gets no portrait, so one record covers both the drawn and the hidden picture.
  encounter->PlayerPortrait = visuals->portrait;
  encounter->FlipPlayerPortrait = true;
  IFightEncounterPopup& popup = *views->popup;
  engine::Task<> shown = popup.ShowEncounter(encounter, ResultViewData{});
  h.RunFrames(2);
  ASSERT_TRUE(shown.IsSucceeded());
  PvpFightBeginSubview* pvp = nullptr;
  for (const auto& view : views->popup->ActiveViews())
    if (auto* typed = dynamic_cast<PvpFightBeginSubview*>(view.get())) pvp = typed;
  ASSERT_NE(pvp, nullptr) << "the PvP record goes to its own body, not the plain one";
  EXPECT_EQ(pvp->_playerProfile->nameText->text(), "Me");
  EXPECT_EQ(pvp->_enemyProfile->nameText->text(), "Rival");
  EXPECT_TRUE(pvp->_playerPortrait->enabled());
  // Mirroring shows as a negative x scale; the sprite itself is not changed.
  EXPECT_LT(pvp->_playerPortrait->transform().localScale().x, 0) << "mirrored";
  EXPECT_FALSE(pvp->_enemyPortrait->enabled());
}

}  // namespace fight_begin_controller_tests
