#pragma once

#include <string>

#include "game/flow/SkySave.h"
#include "game/flow/TutorStep.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Task.h"
#include "toolkit/core/AManager.h"
#include "toolkit/data/BigNumStore.h"
#include "toolkit/data/ItemStore.h"

namespace Orlix {
class RateUsController;
}

namespace Nerin {

class EventsController;
class GameUI;
class InputControl;
class Sector;
class SkyMap;
class Star;
class TutorGame;
class UpgradeCanvas;
class User;
struct EventData;

/// A member's name is the id of the "Boost" item that holds its level.
enum class BOOST { SPEED, INCOME, EXPERIENCE };
NAMED_ENUM(BOOST, SPEED, INCOME, EXPERIENCE)

/// Runs one map, from the load of the game scene to its end. It starts the map and the screens in a fixed order, and
/// owns the economy: every purchase is checked and paid here, and the map then carries out what was bought.
class GameController : public Orlix::AManager<GameController> {
public:
    /// The carts' speed, in world units a second.
    static constexpr float UniSpeed = 0.05f;

    Ref<InputControl> inputControl;
    Ref<GameUI> gameUI;
    Ref<EventsController> eventsController;
    /// Gone once the player has finished it.
    Ref<TutorGame> m_tutorial;
    /// The price of a link that is one world unit long, in the first country of the first continent.
    int m_connectionLengthCoeff = 1000;

    /// A country was bought.
    Event<Sector&> EventOnSectorUnlocked;
    /// The wallet.
    Orlix::BigNumStore BNums;
    /// This map's keys and boost levels.
    Orlix::ItemStore Inventory;
    /// Empty until the map's template has loaded.
    Ref<Nerin::SkyMap> SkyMap;
    Ref<Orlix::RateUsController> RateUsCTR;

    Nerin::User& User() const { return *m_user; }
    Nerin::SkySave& SkySave() { return m_skySave; }
    /// A first country is owned and the screens are up. Until then the map is not saved.
    bool IsSkyMapInitialized() const { return m_skyMapInitialized; }
    /// Another map has been chosen, whose scene replaces this one when the frame ends. This one is saved no more, as
    /// its records would go under the other's name.
    bool IsBeingLeft() const;
    /// What prices are multiplied by: 1, 1, 2, 3, 5, 8 for the continents in the order opened, and 1 in an event.
    int ContinentCoeff() const { return m_continentCoeff; }
    /// The income (x) and speed (y) percentages.
    Vec2Int BoostCoeffs() const { return {m_boostIncomeCoeff, m_boostSpeedCoeff}; }

    /// The address of a mode's map template.
    static std::string MapAddress(EGameMode a_mode);

    // The scene

    /// Saves the map and its inventory.
    void SaveGame();
    /// Gives the player that country for nothing, and starts play.
    void OnFirstCountrySelected(Sector& a_sector);
    /// Every continent entered is complete, so the next can be opened.
    bool IsNeedToOpenNewContinent() const;
    /// Deletes what is stored of a run on that event's map, and retires the results of other days.
    void DeleteMyElapsedEventData(const EventData& a_event);
    /// The event's map is complete: ends the run, and has it celebrated.
    void EventFinished(const EventData& a_event);
    void MoveSwiftlyTo(Vec3 a_position, bool a_bSnap);
    void EndPlay();

    // These three tell the tutorial, while there is one.
    void TryShowTutorForStep(TUTOR_STEP a_step, Ref<SceneObject> a_track);
    void OnUpgradeCanvasShown(UpgradeCanvas& a_canvas);
    void OnUpgradeClosed();

    // The wallet

    /// 0 when there is no controller.
    static BigInt GetSoft();
    static bool HasBigNum(const Orlix::BigNum& a_amount);
    /// Pays only what the wallet holds: false, and nothing paid, when it holds less.
    static bool PayBigNum(const Orlix::BigNum& a_amount);
    /// Adds income, times the rewarded multiplier while one runs.
    void AddEarnings(const Orlix::BigNum& a_earning);

    // Purchases. Each pays only what the wallet holds; one refused changes nothing, and those that answer say so.

    static Orlix::BigNum GetConnectionCost(const Star& a_first, const Star& a_second);
    /// Only pays: the star builds the link.
    bool PurchaseNewConnection(Star& a_star, Star& a_other);
    void UpgradeStar(Star& a_star, const Orlix::BigNum& a_price);
    /// Refuses a country that is owned already.
    static bool UnlockSector(Sector& a_sector, const Orlix::BigNum& a_price, bool a_bByAd);
    bool BuyZone(int a_zoneIdx, int a_keys);
    void UseBoost(BOOST a_boost, const Orlix::BigNum& a_price, bool a_bByAd);

    // Rewards

    /// Pays the key for a completed country, and saves the map.
    void OnSectorAllConnected(Sector& a_sector);
    /// Multiplies income. The end time is stored, so that it outlasts the scene; the caller ends it with a multiplier
    /// of 0.
    void SetAdsBoost(int a_multiplier, float a_secondsLeft);
    /// Pays for an ads break.
    void GiveRewardAfterInter();
    /// Offers what the stars earned since the map was last saved, unless that is nothing.
    void CheckOfflineIncome();

protected:
    void Init() override;

private:
    Task BeginPlay();
    Task LoadMap(EGameMode a_mode);
    void SetDifficultyCoeffByContinent();
    void OpenWallet();
    bool LastSavedAmountIsLessThanNewConfig() const;
    void ResumeStartedMap();
    void ResumeTutorial();
    void UpdateContinentMarker();

    void SetProductionCoeff();
    void SetSpeedCoeff();
    int BoostPercent(BOOST a_boost) const;
    void CheckForSavedBoosts();
    void RateUsCheck() const;

    Ref<Nerin::User> m_user;
    Nerin::SkySave m_skySave;
    CancellationSource _showRewardVFXToken;
    int m_boostIncomeCoeff = 100;
    int m_boostSpeedCoeff = 100;
    int m_adsCoeff = 1;
    int m_continentCoeff = 1;
    bool m_skyMapInitialized = false;
    bool m_isEvent = false;
    EGameMode m_mode = EGameMode::NONE;
};

}  // namespace Nerin
