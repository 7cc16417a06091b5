/*
 * Tests the announcement banner by drawing announcements into a real NewAchievementView, with a
 * fake localization behind the service locator. Time passes only when a test runs the harness, so
 * a check can fall in the middle of the hide animation. The counters in Counted tell whether a tap
 * or a hide reached the announcement, and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/raids/RaidAnnouncement.h"
#include "goals/IAnnouncementManager.h"
#include "hud/announcements/AnnouncementSubview.h"
#include "hud/announcements/NewAchievementView.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace announcement_banner_tests {

// An announcement that counts its taps and closes.
class Counted final : public AnnounceableBase {
 public:
  explicit Counted(EAnnouncementType type = EAnnouncementType::Raid) : type_(type) {
    // The callback captures this, so the object must stay at its address; the tests make it with
    // make_shared and never copy it.
    SetOnHideCallback([this] { ++hides; });
  }
  EAnnouncementType Type() const override { return type_; }
  std::function<void()> OnClickAction() const override {
    // The interface makes this method const while counting changes the object. The cast is allowed
    // because the tests create their Counted objects as non-const.
    return [this] { ++const_cast<Counted*>(this)->taps; };
  }
  std::string TitleKey() const override { return "Main/announcement.raid.title1"; }
  std::string SubtitleKey() const override { return "Main/announcement.raid.subtitle"; }
  int taps = 0;
  int hides = 0;

 private:
  EAnnouncementType type_;
};

class AnnouncementBannerTest : public ::testing::Test {
 protected:
  AnnouncementBannerTest() {
    // The subtitle key has no text in either language, so the first test can check what the banner
    // shows for a missing term: the key between # signs.
    terms->terms[DeviceLanguage::English] = {{"Main/announcement.raid.title1", "RAID"},
                                             {"Main/announcement.district.title", "NEW DISTRICT"}};
    terms->terms[DeviceLanguage::Russian] = {{"Main/announcement.raid.title1", "РЕЙД"}};
    container.Bind<ILocalization>().FromInstance(terms);
    container.Install<ServiceLocatorInstaller>();
    // The result is dropped; the call makes the locator exist before the view is built.
    container.Resolve<ServiceLocator>();
    auto& canvas = engine::GameObject::CreateUI("Canvas");
    view = &NewAchievementView::Build(canvas.transform());
  }
  // Invokes the click event directly, so a tap gets through even when the banner is hidden. The
  // second tap of the tap test relies on this.
  void Tap() { view->_mainButton->Button->onClick.Invoke(); }
  // A kind without a subview counts as not shown.
  bool Shown(EAnnouncementType type) const {
    AnnouncementSubview* subview = view->SubviewFor(type);
    return subview && subview->gameObject().activeSelf();
  }

  testing_support::Harness harness{0.02};
  std::shared_ptr<FakeLocalization> terms = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  NewAchievementView* view = nullptr;
};

TEST_F(AnnouncementBannerTest, TheSubviewFollowsTheKindAndTheTextsTheirKeys) {
  EXPECT_FALSE(view->IsActive()) << "made hidden";
  view->Draw(std::make_shared<DistrictUnlockAnnouncement>(7));
  harness.RunFrames(1);
  EXPECT_TRUE(view->IsActive());
  EXPECT_TRUE(Shown(EAnnouncementType::DistrictUnlock));
  EXPECT_FALSE(Shown(EAnnouncementType::Raid));
  EXPECT_EQ(view->_titleText->text(), "NEW DISTRICT");

  view->Draw(std::make_shared<Counted>());
  harness.RunFrames(2);
  EXPECT_TRUE(Shown(EAnnouncementType::Raid));
  EXPECT_FALSE(Shown(EAnnouncementType::DistrictUnlock));
  EXPECT_EQ(view->_titleText->text(), "RAID");
  EXPECT_EQ(view->_subtitleText->text(), "#Main/announcement.raid.subtitle#");

  engine::LogCapture log;
  // Remembered to prove that the refused announcement leaves the one on show in place.
  const IAnnounceable* shown = view->CurrentAnnouncement();
  // The cast makes a value the view has no subview for, and the view has to log it by its number.
  view->Draw(std::make_shared<Counted>(static_cast<EAnnouncementType>(9)));
  EXPECT_TRUE(log.Contains("[NewAchievementView] An announcement of unknown type 9 is dropped."));
  EXPECT_EQ(view->CurrentAnnouncement(), shown);
}

TEST_F(AnnouncementBannerTest, ATapRunsTheActionOnceAndTheHideCallbackOnceAfterTheHide) {
  auto announcement = std::make_shared<Counted>();
  view->Draw(announcement);
  harness.RunFrames(2);
  ASSERT_TRUE(view->IsActive());
  Tap();
  EXPECT_EQ(announcement->taps, 1);
  EXPECT_EQ(announcement->hides, 0) << "the hide animation plays first";
  // The hide takes more than 0.2 and at most 0.4: the banner is still active after this run and
  // gone after the next.
  harness.RunFor(0.2);
  EXPECT_TRUE(view->IsActive());
  harness.RunFor(0.2);
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(view->CurrentAnnouncement(), nullptr);
  // With the announcement gone, a late tap must run neither its action nor its hide callback
  // again.
  Tap();
  harness.RunFor(0.5);
  EXPECT_EQ(announcement->taps, 1);
  EXPECT_EQ(announcement->hides, 1);
}

TEST_F(AnnouncementBannerTest, AHideUnderWayDoesNotCloseTheBannerDrawnAfterIt) {
  view->Draw(std::make_shared<Counted>());
  harness.RunFrames(2);
  Tap();
  // Stops 0.1 into the hide, before its end, so the next banner is drawn while the old one is
  // still closing. The 0.5 that follows outlasts the old hide, which would by then have closed the
  // new banner.
  harness.RunFor(0.1);
  auto next = std::make_shared<Counted>();
  view->Draw(next);
  harness.RunFor(0.5);
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(view->CurrentAnnouncement(), next.get());
  EXPECT_EQ(next->hides, 0);
}

TEST_F(AnnouncementBannerTest, ARedrawAfterALanguageChangeShowsTheNewTextsAndAClearHidesAtOnce) {
  view->Draw(std::make_shared<Counted>());
  harness.RunFrames(2);
  terms->language = DeviceLanguage::Russian;
  // Changing the fake's language tells the view nothing; the redraw looks the same title key up
  // again and finds the Russian text.
  view->RedrawIfNeeded();
  EXPECT_EQ(view->_titleText->text(), "РЕЙД");
  view->ClearCurrentAnnouncement();
  // Checked without running a frame, since a clear skips the hide animation.
  EXPECT_FALSE(view->IsActive());
  view->RedrawIfNeeded();
  EXPECT_FALSE(view->IsActive()) << "nothing to redraw";
}

}  // namespace announcement_banner_tests
