/*
 * Assembles the game scene's interface and wires the references between its parts. AddHud makes
 * one canvas with a GameUI on it, hands that to the controller and passes it from builder to
 * builder. GameUI is the state they share, so a reference has to be stored in it before a later
 * step reads it. The fade overlay, the upgrade popup and the tutorial hang from the scene itself,
 * outside the HUD's canvas.
 */
#include "app/screens/Hud.h"

#include "app/events/EventScreens.h"
#include "app/screens/ContinentsPopup.h"
#include "app/screens/CountryChooser.h"
#include "app/screens/GalleryPopup.h"
#include "app/screens/Lobby.h"
#include "app/screens/OfflineIncomePopup.h"
#include "app/screens/RateUsPrompt.h"
#include "app/screens/RewardEffects.h"
#include "app/screens/SettingsPopup.h"
#include "app/screens/Toasts.h"
#include "app/screens/Tutorial.h"
#include "app/screens/UpgradePopup.h"
#include "app/ui/Widgets.h"
#include "game/flow/GameController.h"
#include "game/screens/GameUI.h"
#include "game/screens/TutorGame.h"
#include "game/screens/UIContinentPanel.h"
#include "game/screens/UIGalleryPanel.h"
#include "game/screens/UIOflineIncomePanel.h"
#include "game/screens/UISettingsPanel.h"
#include "toolkit/ui/UILoaderBetween.h"

namespace Nerin {
namespace {

/// The scene starts behind it, and fades it out once the map is there.
void AddFadeOverlay(SceneObject& a_scene) {
    SceneObject& overlay = Ui::Group(Ui::ScreenCanvas(a_scene, "Fade", Theme::Order::kFade), "Overlay");
    overlay.Add<Image>(Theme::kNight);
    overlay.Add<CanvasGroup>();
    overlay.Add<Orlix::UILoaderBetween>();
}

void AddPopups(GameUI& a_hud) {
    SceneObject& popups = *a_hud.m_panelsSpwanParent;
    a_hud.m_settingsPanel = AddSettingsPopup(popups);
    a_hud.m_galleryPanel = AddGalleryPopup(popups);
    // These two open by themselves, so they go in front of whatever the player has open.
    a_hud.m_continentPanel = AddContinentsPopup(popups);
    a_hud.m_oflineIncomePanel = AddOfflineIncomePopup(popups);
    // This one is handed over as an address, where the four above are panels built here and now.
    a_hud.m_chooseContinentPanel = kContinentChooserAddress;
}

}  // namespace

void AddHud(SceneObject& a_scene, GameController& a_controller) {
    SceneObject& screen = Ui::ScreenCanvas(a_scene, "HUD", Theme::Order::kHud);
    GameUI& hud = screen.Add<GameUI>();
    a_controller.gameUI = hud;

    // From the back to the front.
    AddLobby(hud);
    AddCountryChooser(hud);
    hud.m_fxParent = Ui::Group(Ui::Group(screen, "Effects"), "Keys");
    // AddPopups and the AddRateUs call both dereference this parent, so it has to be set before
    // either runs.
    hud.m_panelsSpwanParent = Ui::Group(screen, "Popups");
    AddPopups(hud);
    AddEventPopups(hud);
    AddRateUs(a_controller.Object(), *hud.m_panelsSpwanParent);
    AddToasts(hud);
    AddFadeOverlay(a_scene);

    AddUpgradePopup(a_scene);
    a_controller.m_tutorial = AddTutorial(a_scene);
}

void RegisterHudTemplates() {
    RegisterEventTemplates();
    RegisterContinentChooser();
    RegisterGalleryTile();
    RegisterRateUsPrompt();
    RegisterRewardEffects();
    RegisterToast();
}

}  // namespace Nerin
