#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/IHeroStorage.h"
#include "characters/DromakCard.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakSO.h"
#include "characters/IDromakBundleAggregator.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "hud/avatar/AvatarInstaller.h"
#include "hud/avatar/AvatarScreen.h"
#include "hud/avatar/AvatarScreenController.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/components/MScrollRect.h"
#include "ui/drawers/MDrawer.h"
#include "ui/screens/IAvatarScreenController.h"

namespace avatar_screen_tests {

using Ids = std::vector<std::int32_t>;

// Gives the card a single skin named after its id, so id 5 has skin_5. Skins takes that name apart
// again, so the prefix must keep its five characters.
std::shared_ptr<const DromakInfoData> Info(std::int32_t id) {
  return std::make_shared<const DromakInfoData>(id, ERarity::Common,
                                                std::vector<std::string>{"skin_" + std::to_string(id)});
}

// A roster whose writes replace the card in place and are counted.
class Roster final : public testing_support::DromaksStorageStub {
 public:
  // Appends directly, without counting a write or raising the event. The counter thus holds only
  // writes made by the code under test, and the screen is not told of the new card.
  void Own(std::int32_t id, bool isNew = false) {
    DromakCard card;
    card.ID = id;
    card.isNew = isNew;
    card.SetDromakInfo(Info(id));
    cards.push_back(card);
  }
  void AddOrReplaceCard(const DromakCard& card) override {
    ++writes;
    for (auto& owned : cards)
      if (owned.ID == card.ID) {
        // Replacing in place keeps the roster's order, on which the entry numbers in the tests
        // depend. The return keeps the card from being appended a second time.
        owned = card;
        changed.Raise();
        return;
      }
    cards.push_back(card);
    changed.Raise();
  }
  int writes = 0;
};

class Templates final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return friendly; }
  // Makes a new list instead of changing the old one, so code that still holds the earlier list
  // sees no change.
  void Friendly(const Ids& ids) {
    auto list = std::make_shared<DromakTemplateList>();
    for (std::int32_t id : ids) list->push_back(Info(id));
    friendly = list;
  }
  std::shared_ptr<const DromakTemplateList> friendly = std::make_shared<const DromakTemplateList>();
};

// Skins with the icon "icon_<id>"; a deferred one answers when the test says.
class Skins final : public IDromakBundleAggregator {
 public:
  engine::Task<DromakSORef> GetDromakSkin(std::string skinId) override {
    asked.push_back(skinId);
    // Drops the five characters of the prefix, so skin_5 gets icon_5. A shorter id would make
    // substr throw.
    DromakSORef skin = std::make_shared<const DromakSO>(skinId, engine::Template(),
                                                        engine::Sprites::Get("icon_" + skinId.substr(5)));
    if (!deferred) return engine::Task<DromakSORef>::FromResult(skin);
    pending.emplace_back();
    // Pushed together with the pending source, so one index finds both the request and its answer.
    answers.push_back(skin);
    return pending.back().Task();
  }
  void AnswerAll() {
    // The size is read anew on each pass, so a request added while an earlier one is being
    // answered gets its answer too.
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i].TrySetResult(answers[i]);
  }
  bool IsSkinAvailable(const std::string&) const override { return true; }
  // Calls the tests do not expect throw, so they cannot pass for a missing skin. The preloads
  // simply finish at once.
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t, std::int32_t) override { throw std::logic_error("not used"); }
  const std::vector<std::string>& SkinsPlayerAlreadyNeed() const override { return none; }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t) override { throw std::logic_error("not used"); }
  engine::Task<> PreloadHeroSkinAsync(std::int32_t) override { return engine::CompletedTask(); }
  engine::Task<> PreloadSkinsAsync(std::vector<std::string>) override { return engine::CompletedTask(); }
  bool deferred = false;
  std::vector<std::string> asked;
  // A deque leaves its elements where they are when more are appended, so sources already waiting
  // are not moved.
  std::deque<engine::TaskCompletionSource<DromakSORef>> pending;
  std::vector<DromakSORef> answers;
  std::vector<std::string> none;
};

// Portraits "portrait_<id>"; the ids in `flipped` ask for a mirrored one.
class Visuals final : public IDromakVisualProvider {
 public:
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) override {
    auto data = std::make_shared<DromakCardDrawerData>();
    data->DromakSprite = engine::Sprites::Get("portrait_" + std::to_string(id));
    return engine::Task<DromakVisualRef>::FromResult(std::make_shared<const DromakVisual>(data));
  }
  // Answers with a null icon, since this double supplies only the mirror flag here; the icons come
  // from Skins.
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) override {
    return engine::Task<DromakSORef>::FromResult(
        std::make_shared<const DromakSO>("skin", engine::Template(), nullptr, flipped.contains(id)));
  }
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { throw std::logic_error("not used"); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("not used");
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("not used");
  }
  // Reads the text as a number and goes on to the overload above, so "5" and 5 give the same
  // portrait. Text that is no number throws.
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    return GetConcreteDromakVisualData(std::stoi(id));
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { throw std::logic_error("not used"); }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { throw std::logic_error("not used"); }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { throw std::logic_error("not used"); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { throw std::logic_error("not used"); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    throw std::logic_error("not used");
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    throw std::logic_error("not used");
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    return engine::CompletedTask();
  }
  std::set<std::int32_t> flipped;
};

class Views final : public IViewProvider {
 public:
  AvatarScreen* view = nullptr;
  int requests = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counts the request even when there is no view to give, which the last test needs.
    ++requests;
    return engine::Task<engine::Component*>::FromResult(static_cast<engine::Component*>(view));
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Nothing is cached here, so asking once and keeping the view is left to the controller.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The screen made from its shipped template over a hero, a roster, ally templates, skins and portraits the
// test sets, opened through its controller as the profile opens it.
class AvatarScreenTest : public ::testing::Test {
 protected:
  AvatarScreenTest() {
    h.Boot();
    container.Bind<IHeroStorage>().FromInstance(std::static_pointer_cast<IHeroStorage>(hero));
    container.Bind<IDromaksStorage>().FromInstance(std::static_pointer_cast<IDromaksStorage>(roster));
    container.Bind<IDromakTemplatesProvider>().FromInstance(std::static_pointer_cast<IDromakTemplatesProvider>(templates));
    container.Bind<IDromakBundleAggregator>().FromInstance(std::static_pointer_cast<IDromakBundleAggregator>(skins));
    container.Bind<IDromakVisualProvider>().FromInstance(std::static_pointer_cast<IDromakVisualProvider>(visuals));
    container.Bind<IViewProvider>().FromInstance(std::static_pointer_cast<IViewProvider>(views));
    AvatarInstaller().InstallBindings(container);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    controller = container.Resolve<IAvatarScreenController>();
  }

  // Creates the screen once per test and gives it to the view provider. Until this runs the
  // provider answers with null.
  AvatarScreen& Make() {
    if (!screen) {
      screen = engine::Instantiate(engine::Templates::Get(AvatarScreen::TemplateName)).GetComponent<AvatarScreen>();
      views->view = screen;
      h.RunFrames(1);
    }
    return *screen;
  }
  // Opens through the controller and runs the build to its end.
  AvatarScreen& Open() {
    Make();
    // The task is not awaited, since the frames that move it on are run by Settle.
    controller->ShowAsync().Forget();
    Settle();
    return *screen;
  }
  // Waits for the draw that is current at the call, for at most 600 frames. The draw must
  // therefore have begun already, and the screen must exist. A failed assertion leaves only this
  // method, and the calling test goes on.
  void Settle() {
    const std::int32_t generation = screen->DrawGeneration();
    ASSERT_TRUE(h.RunUntil([&] { return screen->IsDrawDone(generation); }, 600));
  }
  // Keeps the order of the entries, which the comparisons check along with the ids.
  Ids Listed() const {
    Ids ids;
    for (const auto& [index, id] : screen->AvatarDrawersDict()) ids.push_back(id);
    return ids;
  }
  std::string Portrait() const {
    // The check for a missing sprite lets the comparison fail instead of crashing the test.
    const auto& sprite = screen->_heroAvatar->sprite();
    return sprite ? sprite->name() : "";
  }
  bool SaveShown() const { return screen->_saveButton->gameObject().activeSelf(); }
  // As the tests use them, slot 0 is the icon, slot 1 the background, and slots 2 and 3 together
  // the marker of a new card. A wrong index throws through at().
  engine::Color Layer(std::size_t entry, std::size_t slot) const {
    return screen->AvatarDrawers().at(entry)->imageArray.at(slot)->color();
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<testing_support::HeroStorageStub> hero = std::make_shared<testing_support::HeroStorageStub>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<Skins> skins = std::make_shared<Skins>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<IAvatarScreenController> controller;
  AvatarScreen* screen = nullptr;
};

TEST_F(AvatarScreenTest, TheListHoldsTheOwnedThenTheLockedAndTheBuildCentresTheAvatarOrElseTheFirstEntry) {
  const struct {
    const char* name;
    Ids owned;
    Ids friendly;
    std::int32_t avatar;
    // Owned cards come first in roster order, then the friendly ones not owned: 3, 5, 7 with 3, 4,
    // 5, 6 gives 3, 5, 7, 4, 6.
    Ids listed;
    // An index into the list, not an id: avatar 5 stands at index 1 in the first case.
    std::int32_t selected;
    // Save shows when the centred entry is owned and is not the avatar. In the second case avatar
    // 9 is not owned, so 3 is centred and can be saved; in the third the centred 4 is locked.
    bool save;
  } cases[] = {
      {"avatar owned", {3, 5, 7}, {3, 4, 5, 6}, 5, {3, 5, 7, 4, 6}, 1, false},
      {"avatar not owned: the first owned", {3, 5}, {8}, 9, {3, 5, 8}, 0, true},
      {"nothing owned: the first locked", {}, {4, 6}, -1, {4, 6}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    roster->cards.clear();
    for (std::int32_t id : c.owned) roster->Own(id);
    templates->Friendly(c.friendly);
    hero->avatar = c.avatar;
    // The cases share one screen, so it is closed first to make the next opening a new build. In
    // the first case there is no screen yet.
    if (screen && screen->rootIsActive()) controller->Hide();
    AvatarScreen& s = Open();
    EXPECT_TRUE(controller->IsVisible());
    EXPECT_EQ(Listed(), c.listed);
    // Stops the test on a wrong size, as the checks below index the drawers by the expected list.
    ASSERT_EQ(s.AvatarDrawers().size(), c.listed.size());
    for (std::size_t i = 0; i < c.listed.size(); ++i)
      EXPECT_EQ(s._avatarDrawerContainerT->GetChild(static_cast<int>(i)).gameObject().GetComponent<MDrawer>(),
                s.AvatarDrawers()[i].get());
    EXPECT_EQ(s._avatarScrollRect->GetSelectedIndex(), c.selected);
    EXPECT_EQ(Portrait(), "portrait_" + std::to_string(c.listed[c.selected]));
    EXPECT_EQ(SaveShown(), c.save);
    EXPECT_TRUE(s._avatarScrollRect->snap) << "snapping is back once the build ends";
    // Owned entries show their icon lit, locked ones dimmed.
    EXPECT_EQ(Layer(0, 0), c.owned.empty() ? s._lockedAvatarColor : s._availableAvatarColor);
    // The last entry is a locked one in all three cases: 6, 8 and 6.
    EXPECT_EQ(Layer(c.listed.size() - 1, 0), s._lockedAvatarColor);
  }
}

TEST_F(AvatarScreenTest, OnlyAnotherOwnedEntryShowsSaveADragHidesItAndSavingStoresTheCentredEntry) {
  for (std::int32_t id : {3, 5}) roster->Own(id);
  templates->Friendly({3, 5, 8});
  hero->avatar = 5;
  // Portrait 3 asks to be mirrored, which the loop below sees as a negative horizontal scale.
  visuals->flipped = {3};
  AvatarScreen& s = Open();
  const struct {
    std::int32_t index;
    bool save;
    // Index 0 is card 3, owned and not the avatar; index 1 is the avatar 5; index 2 is the locked
    // 8. Going back to 0 at the end proves that Save and the mirroring return after being off.
    bool mirrored;
  } cases[] = {{0, true, true}, {1, false, false}, {2, false, false}, {0, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    s.SelectEntry(c.index);
    h.RunFrames(1);
    EXPECT_EQ(SaveShown(), c.save);
    EXPECT_EQ(Portrait(), "portrait_" + std::to_string(s.AvatarDrawersDict().at(c.index)));
    EXPECT_EQ(s._heroAvatar->transform().localScale().x < 0, c.mirrored);
  }
  // The selected owned entry shows the large portrait as its icon.
  EXPECT_EQ(s.AvatarDrawers()[0]->imageArray[0]->sprite()->name(), "portrait_3");

  engine::ui::PointerEventData drag;
  s._avatarScrollRect->OnBeginDrag(drag);
  EXPECT_FALSE(SaveShown());
  s._avatarScrollRect->OnEndDrag(drag);

  // The save takes the entry nearest the centre, whatever was selected last.
  s._avatarScrollRect->snap = false;
  // Brings entry 0 to the centre and gives the scroll 30 frames to arrive. With snapping off,
  // selecting entry 1 afterwards does not pull the list along, so the centred and the selected
  // entry differ.
  s._avatarScrollRect->SnapTo(0);
  h.RunFrames(30);
  s.SelectEntry(1);
  h.RunFrames(1);
  // Selecting the avatar has hidden the button, so the event is invoked directly. The stored id
  // must be 3 from the centred entry, not 5 from the selected one.
  s._saveButton->OnClickEvent.Invoke();
  EXPECT_EQ(hero->avatar, 3);
  EXPECT_FALSE(controller->IsVisible());
  EXPECT_FALSE(SaveShown());
}

TEST_F(AvatarScreenTest, NewCardsShowTheirMarkerInTheFirstBuildAndAreStoredAsSeen) {
  // The order of these calls sets the entry numbers: 0 is the seen card 7, 1 the new card 5, which
  // is also the avatar, and 2 the new card 3.
  roster->Own(7, false);
  roster->Own(5, true);
  roster->Own(3, true);
  hero->avatar = 5;
  AvatarScreen& s = Open();
  // The marker on the new card that is not the avatar; none on the avatar's or on a seen card.
  EXPECT_EQ(Layer(2, 2), s._availableAvatarLockBackgroundColor);
  EXPECT_EQ(Layer(2, 3), s._availableAvatarLockBackColor);
  for (std::size_t entry : {0u, 1u}) {
    // A marker that is not drawn is recognised by an alpha of 0; its images stay in the drawer.
    EXPECT_EQ(Layer(entry, 2).a, 0) << entry;
    EXPECT_EQ(Layer(entry, 3).a, 0) << entry;
  }
  EXPECT_EQ(Layer(1, 1), s._currentAvatarBackgroundColor);
  EXPECT_EQ(Layer(2, 1), s._availableAvatarBackgroundColor);
  // One write for each of the two new cards. Card 7 was already seen and is not written again.
  EXPECT_EQ(roster->writes, 2);
  for (const DromakCard& card : roster->cards) EXPECT_FALSE(card.isNew) << card.ID;
  // Selected once, the entry loses its marker.
  s.SelectEntry(2);
  h.RunFrames(1);
  EXPECT_EQ(Layer(2, 2).a, 0);
  EXPECT_EQ(Layer(2, 3).a, 0);
  // The next opening writes nothing more and draws no marker.
  controller->Hide();
  Open();
  // The cards were stored as seen, so the second build finds nothing to write and the count stays
  // at 2.
  EXPECT_EQ(roster->writes, 2);
  EXPECT_EQ(Layer(2, 2).a, 0);
}

TEST_F(AvatarScreenTest, AClosingDuringTheSkinLoadsWritesNothingAndTheReopeningBuildsAFreshList) {
  roster->Own(3, true);
  roster->Own(5, true);
  templates->Friendly({6});
  skins->deferred = true;
  Make();
  controller->ShowAsync().Forget();
  h.RunFrames(3);
  // Three entries are due but one request is waiting, so the build loads the skins one after
  // another.
  ASSERT_EQ(skins->pending.size(), 1u) << "the build waits on the first skin";
  controller->Hide();
  // The answer comes after the closing. The frames that follow give the abandoned build time to go
  // on if it were going to.
  skins->AnswerAll();
  h.RunFrames(60);
  EXPECT_EQ(roster->writes, 0);
  // The card must still be new, or its marker would be lost without the player having seen the
  // list.
  EXPECT_TRUE(roster->cards[0].isNew);
  EXPECT_TRUE(screen->AvatarDrawers().empty());

  // Has to be reset before Open, as no one would answer a deferred skin and Settle would run out
  // of frames.
  skins->deferred = false;
  Open();
  EXPECT_EQ(Listed(), (Ids{3, 5, 6}));
  // Counts the objects under the container too, so leftovers of the abandoned build would show up
  // here.
  EXPECT_EQ(screen->_avatarDrawerContainerT->childCount(), 3);
  EXPECT_EQ(roster->writes, 2);
}

TEST_F(AvatarScreenTest, AReplacedHeroModelRebuildsTheOpenListOnly) {
  roster->Own(3);
  hero->avatar = 3;
  AvatarScreen& s = Open();
  EXPECT_EQ(Listed(), (Ids{3}));
  // Own raises no event, so the rebuild below can come only from the hero's update.
  roster->Own(4);
  hero->avatar = 4;
  hero->updated.Raise();
  // Waits for the draw that the raise has just started. Had none been started, the old draw would
  // count as done and the list would still be {3}.
  Settle();
  EXPECT_EQ(Listed(), (Ids{3, 4}));
  EXPECT_EQ(s._avatarScrollRect->GetSelectedIndex(), 1);
  EXPECT_EQ(Portrait(), "portrait_4");

  controller->Hide();
  // The generation changes with a new draw, so an equal number after the raise proves that the
  // closed screen did not rebuild.
  const std::int32_t closed = s.DrawGeneration();
  hero->updated.Raise();
  h.RunFrames(5);
  EXPECT_EQ(s.DrawGeneration(), closed);
  EXPECT_FALSE(controller->IsVisible());
}

TEST_F(AvatarScreenTest, TheControllerGetsTheViewOnceAndWithoutOneShowsNothing) {
  // Make has not run, so the provider answers with null: this is the first request, and the
  // controller must stay hidden.
  controller->ShowAsync().Forget();
  h.RunFrames(1);
  EXPECT_FALSE(controller->IsVisible());
  // Hiding has to do no harm when the controller never got a view.
  controller->Hide();
  Make();
  controller->ShowAsync().Forget();
  h.RunFrames(1);
  EXPECT_TRUE(controller->IsVisible());
  controller->Hide();
  EXPECT_FALSE(controller->IsVisible());
  controller->ShowAsync().Forget();
  // The empty answer was the first request and the real view the second. The null was not kept,
  // but the view was, so the third opening asks for nothing.
  EXPECT_EQ(views->requests, 2) << "the kept view is not asked for again";
}

}  // namespace avatar_screen_tests
