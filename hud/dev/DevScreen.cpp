/*
 * Builds the developer screen node by node, wires its controls and carries out what they ask for.
 * MakeTemplate lays out the card and stores each control in a field of DevScreen; Init then adds
 * captions and click handlers, and OnShow sets the switch and the drop-down to the game's current
 * state. Handlers that need a service or the running game look it up at the tap, so it need not
 * exist when the screen is built. Wiping the save passes through a confirmation first, and only
 * the yes branch deletes anything.
 */
#include "hud/dev/DevScreen.h"

// Only in a developer build or one with the QA trace (cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE

#include <memory>
#include <optional>
#include <string>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IMapsProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/IMobGenerationService.h"
#include "engine/ui/UiParticles.h"
#include "hud/dev/FPSCounter.h"
#include "platform/MSound.h"
#include "player/IPlayerExperienceController.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/qa/QaId.h"
#include "ui/screens/IDevScreenController.h"
#include "ui/IUserDialogs.h"
#include "ui/MButton.h"
#include "ui/Old_MButton.h"
#include "ui/components/MDropdown.h"
#include "ui/components/MToggle.h"
#include "ui/UINodes.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace dev_screen {

constexpr int kDevSortingOrder = 55;
// Black at alpha 0.7 leaves 30% of whatever is behind the screen visible.
const engine::Color kDevDim{0, 0, 0, 0.7f};
const engine::Color kDevCard{0.12f, 0.12f, 0.14f, 1};
const engine::Color kDevButton{0.3f, 0.45f, 0.7f, 1};
const engine::Color kDevDanger{0.75f, 0.2f, 0.2f, 1};
const engine::Color kDevInk{0.95f, 0.95f, 0.95f, 1};

// Flies the amount from the button to the currency bar, with the coin sound.
void AddCurrency(const CurrencyContainer& amount, const engine::Ref<MButton_Click>& from) {
  MSound::Play("coin_short_0");
  CurrencyOpArgs args;
  // Stays empty without a button, rather than becoming (0, 0, 0), which would name a real point on
  // the screen. The amount is granted either way.
  std::optional<engine::Vector3> position;
  if (from) {
    const engine::Vector2 at = engine::ui::ScreenPositionOf(from->transform());
    position = engine::Vector3{at.x, at.y, 0};
  }
  Economy::AddWithParticles(amount, args, position);
}

// Anchored to the top middle of the parent, so a negative y in `at` moves the button down. The
// size is fixed at 400 by 120, and the positions in MakeTemplate count on it.
MButton_Click& DevButton(const char* name, engine::RectTransform& parent, engine::Vector2 at, const char* caption,
                         engine::Color face) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 1}, at, {400, 120});
  auto& image = ui_nodes::Plate(rt, face, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 38, kDevInk);
  label.SetText(caption);
  button.buttonText = &label;
  // The id comes from the node name: "RubButton" becomes "dev_RubButton", so renaming a node
  // renames its QA id as well.
  QA_TRACE(QaId::Tag(&button, std::string("dev_") + name));
  return button;
}

// An on/off switch: a track in the button colour with a knob over its left or right third and a caption.
MToggle& DevToggle(const char* name, engine::RectTransform& parent, engine::Vector2 at) {
  auto& track = ui_nodes::Node(name, parent, {0.5f, 1}, at, {400, 120});
  ui_nodes::Plate(track, kDevButton, true);
  // The anchors span a third of the track and no size is added, which gives a knob about 133 wide
  // on a track of 400. It keeps that share if the track is resized.
  auto& knob = ui_nodes::Node("Knob", track, {0, 0}, {1.0f / 3, 1}, {0, 0}, {0, 0});
  ui_nodes::Plate(knob, kDevInk);
  // Created after the knob, so the text lies over it instead of being covered.
  ui_nodes::Label("Caption", track, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 34, kDevInk);
  auto& toggle = track.gameObject().AddComponent<MToggle>();
  toggle.switchT = &knob;
  toggle.onColor = {0.3f, 0.7f, 0.35f, 1};
  toggle.offColor = {0.4f, 0.4f, 0.45f, 1};
  QA_TRACE(QaId::Tag(&toggle, std::string("dev_") + name));
  return toggle;
}

// The build configurations' drop-down: the selected one's caption on a fold button, and below it the list
// of the three, one drawer each.
MDropdown& ConfigDropdown(engine::RectTransform& parent, engine::Vector2 at) {
  auto& root = ui_nodes::Node("ConfigVariantsDropdown", parent, {0.5f, 1}, at, {400, 120});
  auto& face = ui_nodes::Node("Button", root, {0, 0}, {1, 1}, {}, {});
  ui_nodes::Plate(face, kDevButton, true);
  auto& fold = face.gameObject().AddComponent<Old_MButton>();
  auto& selected = ui_nodes::Label("Selected", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 38, kDevInk);
  auto& icon = ui_nodes::Plate(ui_nodes::Node("SelectedIcon", root, {0, 0.5f}, {40, 0}, {50, 50}), kDevInk);
  // Stretched to the width of the root and hung from its bottom edge. Three drawers of 110 need
  // 330 of the 400 in height, so the present options fit without scrolling; a fourth would need
  // 440.
  auto& list = ui_nodes::Node("List", root, {0, 0}, {1, 0}, {0, -200}, {0, 400});
  ui_nodes::Plate(list, kDevCard, true);
  auto& scroll = list.gameObject().AddComponent<engine::ui::ScrollRect>();
  auto& options = ui_nodes::Stretch("Options", list);
  // Folded until the button is tapped.
  list.gameObject().SetActive(false);
  // A pattern for the rows, handed over below as optionDrawerPrefab. It hangs under the root and
  // not under Options, so it is not counted among the rows itself, and it is switched off once its
  // parts are set.
  auto& drawerRoot = ui_nodes::Node("Option", root, {0, 1}, {1, 1}, {}, {0, 110});
  ui_nodes::Plate(drawerRoot, kDevButton, true);
  auto& drawer = drawerRoot.gameObject().AddComponent<DropdownOptionDrawer>();
  drawer.rootT = &drawerRoot;
  drawer.text = &ui_nodes::Label("Text", drawerRoot, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 36, kDevInk);
  drawer.iconImage = &ui_nodes::Plate(ui_nodes::Node("Icon", drawerRoot, {0, 0.5f}, {40, 0}, {50, 50}), kDevInk);
  drawer.tickImage = &ui_nodes::Plate(ui_nodes::Node("Tick", drawerRoot, {1, 0.5f}, {-40, 0}, {40, 40}), kDevInk);
  drawerRoot.gameObject().SetActive(false);
  auto& dropdown = root.gameObject().AddComponent<MDropdown>();
  dropdown.rootT = &root;
  dropdown.selectedText = &selected;
  dropdown.selectedIcon = &icon;
  dropdown.scrollRect = &scroll;
  dropdown.optionsContainer = &options;
  dropdown.dropdownButton = &fold;
  dropdown.optionDrawerPrefab = &drawer;
  // Caption and data are both made from the same enum value, so they cannot drift apart. The data
  // is held by a shared pointer and lives as long as an option refers to it.
  for (const EBuildEnvironment environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod})
    dropdown.options.push_back({nullptr, engine::Enum::ToString(environment), std::make_shared<const EBuildEnvironment>(environment)});
  QA_TRACE(QaId::Tag(&dropdown, "dev_config_variants"));
  return dropdown;
}

// A button that is not set is skipped, so a layout without it still initialises. The handler tests
// the screen again at each click, because the click comes long after Init has returned. Only
// member functions without parameters fit here, which is why the amounts are fields and not
// arguments.
void Wire(const engine::Ref<MButton_Click>& button, const engine::Ref<DevScreen>& self, void (DevScreen::*action)()) {
  if (!button) return;
  button->OnClickSet([self, action] {
    if (self) (self.get()->*action)();
  });
}

}  // namespace dev_screen

void DevScreen::Init() {
  UIScreen::Init();
  const engine::Ref<DevScreen> self(this);
  // The amount buttons show what they grant.
  const struct {
    engine::Ref<MButton_Click>& button;
    std::int32_t amount;
  } amounts[] = {{rubButton, rubAmount},
                 {usdButton, usdAmount},
                 {seedsButton, seedsAmount},
                 {experienceButton, experienceAmount},
                 {energyButton, energyAmount}};
  // The captions are written once, here, while the handlers read the amounts at the tap. Changing
  // rubAmount from 10000 to 500 after Init would therefore grant 500 under a button that still
  // reads 10000.
  for (const auto& entry : amounts)
    if (entry.button) entry.button->SetText(std::to_string(entry.amount));
  dev_screen::Wire(removeAllDataButton, self, &DevScreen::RemoveAllData);
  dev_screen::Wire(rubButton, self, &DevScreen::AddRub);
  dev_screen::Wire(usdButton, self, &DevScreen::AddUsd);
  dev_screen::Wire(seedsButton, self, &DevScreen::AddSeeds);
  dev_screen::Wire(experienceButton, self, &DevScreen::AddExperience);
  dev_screen::Wire(energyButton, self, &DevScreen::AddEnergy);
  dev_screen::Wire(captureButton, self, &DevScreen::CaptureKiosk);
  dev_screen::Wire(unlockMapsButton, self, &DevScreen::UnlockMaps);
  // The action ignores the new value, since ToggleFrameRateMonitor flips the game's own state
  // instead of taking one. The switch and the overlay agree only if they agreed before the tap,
  // which is what OnShow takes care of.
  if (performanceOverlayToggle) {
    MToggleData overlay;
    overlay.toggleAction = [](bool) {
      if (const engine::Ref<Game> game = Game::inst) game->ToggleFrameRateMonitor();
    };
    overlay.textArray = std::vector<std::string>{"FPS on", "FPS off"};
    performanceOverlayToggle->Init(overlay);
  }
  // Goes through the controller, which checks that developer screens are enabled and loads the
  // statistics screen on first use. A click handler cannot wait for that load, so the task is let
  // go with Forget.
  if (dataButton)
    dataButton->OnClickSet([] {
      if (const auto screens = LocatedService<IDevScreenController>()) {
        engine::Task<> opening = screens->ShowDataAsync();
        opening.Forget();
      }
    });
}

// The state is read anew at each showing, because the console command perf_overlay can flip the
// overlay in between. With nothing stored the lookup yields 2, so the switch shows on; a stored 0
// or 1 shows off.
void DevScreen::OnShow() {
  UIScreen::OnShow();
  // By code, so neither control raises its event: they show the state the game is in.
  if (performanceOverlayToggle)
    performanceOverlayToggle->ChangeState(engine::Prefs::GetInt(Game::FrameRateMonitorPrefKey, 2) == 2);
  // The option id is the number of the environment in EBuildEnvironment, so renumbering that enum
  // changes which option is asked for here. Without a configuration the selection is left alone.
  if (configVariantsDropdown && Game::config)
    configVariantsDropdown->SelectOptionByID(static_cast<std::int32_t>(Game::config->BuildEnvironment));
}

// The button is passed along only as the starting point of the flying coins.
void DevScreen::AddRub() { dev_screen::AddCurrency(CurrencyContainer::RUB(rubAmount), rubButton); }

void DevScreen::AddUsd() { dev_screen::AddCurrency(CurrencyContainer::USD(usdAmount), usdButton); }

void DevScreen::AddSeeds() { dev_screen::AddCurrency(CurrencyContainer::Seeds(seedsAmount), seedsButton); }

// Experience goes to its own controller and not through AddCurrency, so no coin sound or flight is
// started here.
void DevScreen::AddExperience() {
  if (const auto experience = LocatedService<IPlayerExperienceController>()) experience->AddExperience(experienceAmount);
}

// The sound does not depend on the energy service and is heard even when there is none.
void DevScreen::AddEnergy() {
  MSound::Play("dice_throw_0");
  if (const auto energy = LocatedService<IEnergyController>()) energy->AddEnergy(energyAmount, nullptr);
}

void DevScreen::CaptureKiosk() {
  const engine::Ref<Game> game = Game::inst;
  if (!game || !game->map || !game->hero) return;
  const engine::Vector3 at = game->hero->WorldPosition();
  // The board is flat in world x and z, so a hero at (3, 0, 5) stands on the tile found at (3, 5);
  // the height is dropped.
  MapTile* tile = game->map->GetTile(engine::Vector2(at.x, at.z));
  // This test has to come before the static_cast below, which checks nothing itself: a tile of
  // another type would be treated as a kiosk.
  if (!tile || tile->type() != ETileType::Trade) return;
  auto& kiosk = static_cast<MapTile_Kiosk&>(*tile);
  // The gang is set before the capture, so it is already in place when the kiosk changes hands.
  // Without the generation service the kiosk is captured with the mobs it has.
  if (const auto gangs = LocatedService<IMobGenerationService>()) kiosk.SetMobData(gangs->GenerateForDefence());
  kiosk.CaptureTile();
  // Drawn last, so that the picture shows the captured state.
  kiosk.Draw();
}

void DevScreen::UnlockMaps() {
  const auto maps = LocatedService<IMapsProvider>();
  const auto districts = LocatedService<IDistrictsStorage>();
  if (!maps || !districts) return;
  // Map indices start at 0, so with 5 maps the last one is 4.
  districts->SetLastUnlockedMap(maps->GetMapsCount() - 1);
  // The last district is included. The bound is read from the storage again on each pass, so the
  // loop follows it if unlocking a district moves it.
  for (std::int32_t index = 0; index <= districts->LastUnlockedDistrict(); ++index) districts->UnlockNewDistrict(index);
}

void DevScreen::RemoveAllData() {
  const auto dialogs = LocatedService<IUserDialogs>();
  // With no dialog service there is no way to ask, so nothing is deleted.
  if (!dialogs) return;
  const auto localization = LocatedService<ILocalization>();
  // Without localization the dialog shows the bare key, which still lets the question be answered.
  const std::string text = localization ? localization->Get(MsgDeleteAppDataKey) : std::string(MsgDeleteAppDataKey);
  // The callback captures nothing, as the wipe is static: it works even if this screen is gone by
  // the time of the answer.
  dialogs->YesCancel(text, [] { WipeLocalSaveAndQuit(); });
}

void DevScreen::WipeLocalSaveAndQuit() {
  engine::Log::Info("[DevScreen] Removing all local data and quitting");
  AppData().Remove(false);
  // This also drops the stored overlay switch, which OnShow then reads as on.
  engine::Prefs::DeleteAll();
  // The per-model saves too, or the next start would load them again: the save system drains its writer
  // first and writes nothing more before the app ends.
  if (const auto storage = LocatedService<IPlayerDataStorageController>()) storage->DeleteAllData();
  // Has to stay last: the app may end only after the stores above have been cleared.
  engine::Application::Quit();
}

engine::Template DevScreen::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        using namespace dev_screen;
        ui_nodes::ScreenCanvas(root, kDevSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        // Only the content starts switched off. The DevScreen component sits on the root, outside
        // it, and receives it as contentRootT at the end.
        content.gameObject().SetActive(false);
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kDevDim, true);
        auto& card = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1300});
        ui_nodes::Plate(card, kDevCard, true);
        auto& screen = root.AddComponent<DevScreen>();
        // Two columns at x -220 and 220 lie 440 apart, which leaves 40 between buttons 400 wide.
        // The upper rows are 160 apart, which leaves 40 between buttons 120 high.
        screen.rubButton = &DevButton("RubButton", card, {-220, -110}, "RUB", kDevButton);
        screen.usdButton = &DevButton("UsdButton", card, {220, -110}, "USD", kDevButton);
        screen.seedsButton = &DevButton("SeedsButton", card, {-220, -270}, "SEEDS", kDevButton);
        screen.experienceButton = &DevButton("ExperienceButton", card, {220, -270}, "XP", kDevButton);
        screen.energyButton = &DevButton("EnergyButton", card, {-220, -430}, "ENERGY", kDevButton);
        screen.unlockMapsButton = &DevButton("UnlockMapsButton", card, {220, -430}, "Unlock maps", kDevButton);
        screen.performanceOverlayToggle = &DevToggle("PerformanceOverlayToggle", card, {-220, -590});
        screen.dataButton = &DevButton("DataButton", card, {220, -590}, "Data", kDevButton);
        screen.captureButton = &DevButton("CaptureButton", card, {-220, -850}, "Capture", kDevButton);
        screen.removeAllDataButton =
            &DevButton("RemoveAllDataButton", card, {-220, -1170}, "Remove all data", kDevDanger);
        // The field is inherited, and Init in this class attaches no handler to it.
        screen.backButton = &DevButton("BackButton", card, {220, -1170}, "Close", kDevButton);
        // Both anchors are the same point, so {400, 60} is the full size of the text. It takes the
        // gap between the rows at -590 and -850.
        auto& fpsText = ui_nodes::Label("FPSCounter", card, {0.5f, 1}, {0.5f, 1}, {0, -720}, {400, 60}, 40, kDevInk);
        auto& counter = fpsText.gameObject().AddComponent<FPSCounter>();
        counter.fPSText = &fpsText;
        // Red with no frames, yellow at half the target rate, green at the target.
        counter.colorGradient.SetKeys({{engine::Color{0.9f, 0.2f, 0.2f, 1}, 0.0f},
                                       {engine::Color{0.95f, 0.85f, 0.2f, 1}, 0.5f},
                                       {engine::Color{0.3f, 0.9f, 0.3f, 1}, 1.0f}},
                                      {{1.0f, 0.0f}, {1.0f, 1.0f}});
        screen.fpsCounter = &counter;
        // Last, so that its unfolded list lies over the buttons below it.
        screen.configVariantsDropdown = &ConfigDropdown(card, {220, -850});
        screen.contentRootT = &content;
      },
      true);
}

#endif  // DROMAK_WITHOUT_DEVELOPER_SURFACE
