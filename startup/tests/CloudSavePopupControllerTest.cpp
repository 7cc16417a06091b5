/*
 * Drives the cloud save popup's two entry points and checks what the player's answer does to the
 * cloud and to the "answered" flag. The fakes reply with finished tasks, so each test reads the
 * outcome right after the call, without running frames. A fixture builds a new controller over
 * fakes it shares with the test: switches on the fakes are set before the call, and their records
 * are read after it. The first test covers asking, applying and settling in one go; the second
 * covers the bare choice, which must leave the flag and the cloud alone.
 */
#include "startup/cloudsave/CloudSavePopupController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "playerdata/ICloudSaveController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/GeneralFlagsStub.h"
#include "ui/IModalPopupController.h"

namespace cloud_save_popup_controller_test {

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

// Answers every popup at once with `confirm` and keeps what was asked.
class AnsweringPopups final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    // The three lists grow together, so the same index in each describes one popup.
    shown.push_back(data);
    modes.push_back(mode);
    sizes.push_back(size);
    return engine::Task<bool>::FromResult(confirm);
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}

  bool confirm = true;
  std::vector<ModalPopupParams> shown;
  std::vector<EModalViewMode> modes;
  std::vector<EModalPopupSize> sizes;
};

class ApplyingCloudSave final : public ICloudSaveController {
 public:
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return true; }
  bool RequiresSignIn() const override { return true; }
  bool IsCloudAvailable() const override { return true; }
  void SetupSaveId(const std::string&) override {}
  engine::Task<bool> TrySaveToCloudAsync(Payload) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<bool> UploadToGamedataSilent(Payload bytes) override {
    // The payload is recorded before the answer is given, so an apply that is refused still counts
    // in `applied`.
    applied.push_back(bytes);
    return engine::Task<bool>::FromResult(applies);
  }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
  }
  engine::Task<Payload> TryLoadFromCloudAsync() override { return engine::Task<Payload>::FromResult(nullptr); }

  bool applies = true;
  std::vector<Payload> applied;
};

struct Fixture {
  // The black box is reached through static calls and outlives a fixture. Resetting it at both
  // ends keeps one case from starting with what another left behind.
  Fixture() { StartupBlackBox::Testing::Reset(); }
  ~Fixture() { StartupBlackBox::Testing::Reset(); }

  // Members are built in this order: the log capture is listening before the controller exists,
  // and the fakes are ready to be passed to it.
  engine::LogCapture log;
  std::shared_ptr<AnsweringPopups> popups = std::make_shared<AnsweringPopups>();
  std::shared_ptr<ApplyingCloudSave> cloud = std::make_shared<ApplyingCloudSave>();
  std::shared_ptr<GeneralFlagsStub> flags = std::make_shared<GeneralFlagsStub>();
  CloudSavePopupController controller{popups, cloud, flags, std::make_shared<FakeLocalization>()};
  Payload bytes = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'[', ']'});
};

// A "no" settles the question by itself, while a "yes" settles it only when the payload was
// applied. In the last row the answer is yes and the apply fails: one apply is tried, the flag
// stays false and the failure crumb is written, so a later call would ask again.
TEST(CloudSavePopupController, AsksOnceAndSettlesTheQuestionOnlyWhenItIsSettled) {
  struct Case {
    const char* name;
    bool answeredBefore;
    bool confirm;
    bool applies;
    bool shown;
    bool applied;
    bool answeredAfter;
    bool applyFailedCrumb;
  };
  for (const Case& c : {
           Case{"already settled", true, true, true, false, false, true, false},
           Case{"keep local", false, false, true, true, false, true, false},
           Case{"load, applied", false, true, true, true, true, true, false},
           Case{"load, not applied", false, true, false, true, true, false, true},
       }) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row makes the counts below start at zero.
    Fixture f;
    f.flags->answered = c.answeredBefore;
    f.popups->confirm = c.confirm;
    f.cloud->applies = c.applies;

    const engine::Task<> sync = f.controller.ShowPopupAndSyncSave(f.bytes);
    ASSERT_TRUE(sync.IsCompleted());
    sync.Result();
    // This and the later size check are assertions because index 0 is read after them; reading on
    // with an empty list would be undefined behaviour.
    ASSERT_EQ(f.popups->shown.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(f.popups->shown[0].DescriptionKey, "Main/title:cloud_save:has_save");
      EXPECT_EQ(f.popups->shown[0].ConfirmationKey, "PopupInfo/modal.cloud_progress.yes");
      EXPECT_EQ(f.popups->shown[0].CancelationKey, "PopupInfo/modal.cloud_progress.no");
      EXPECT_EQ(f.popups->modes[0], EModalViewMode::HaveChoiceMode);
      EXPECT_EQ(f.popups->sizes[0], EModalPopupSize::OnlyDescription);
    }
    ASSERT_EQ(f.cloud->applied.size(), c.applied ? 1u : 0u);
    if (c.applied) {
      // Shared pointers are compared here, so the cloud must receive the very buffer that was
      // passed in; an equal copy would fail.
      EXPECT_EQ(f.cloud->applied[0], f.bytes);
    }
    EXPECT_EQ(f.flags->answered, c.answeredAfter);
    EXPECT_EQ(f.log.ContainsPart("[BlackBox] cloud_restore_apply_failed"), c.applyFailedCrumb) << f.log.Dump();
  }
}

// Runs all four pairs of flag and answer. Unlike ShowPopupAndSyncSave, ShowChoiceAsync does not
// look at the flag to decide whether to ask: with `answered` already true it still shows one
// popup.
TEST(CloudSavePopupController, TheChoiceAloneAlwaysAsksAndTouchesNoFlag) {
  for (const bool answered : {false, true}) {
    for (const bool confirm : {true, false}) {
      Fixture f;
      f.flags->answered = answered;
      f.popups->confirm = confirm;
      const engine::Task<ECloudSaveChoice> choice = f.controller.ShowChoiceAsync();
      ASSERT_TRUE(choice.IsCompleted());
      EXPECT_EQ(choice.Result(), confirm ? ECloudSaveChoice::PullServer : ECloudSaveChoice::KeepLocal);
      EXPECT_EQ(f.popups->shown.size(), 1u);
      EXPECT_EQ(f.flags->answered, answered);
      EXPECT_TRUE(f.cloud->applied.empty());
    }
  }
}

}  // namespace cloud_save_popup_controller_test
