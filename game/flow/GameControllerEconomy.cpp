// Every purchase, and every payment into the wallet.

#include <algorithm>
#include <cmath>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/screens/GameUI.h"
#include "game/screens/TutorGame.h"
#include "game/screens/VibroController.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/Saturating.h"
#include "toolkit/core/StoredMoment.h"
#include "toolkit/data/Audio.h"
#include "toolkit/ui/RateUsController.h"

namespace Nerin {

using Orlix::BigNum;
using Orlix::Persistence;
using namespace Constants::Inventory;

namespace {

void PlayMapSound(std::string_view a_id) {
    Orlix::Audio::PlaySound(a_id, -1, Orlix::Audio::ESFXType::IN_GAME);
}

}  // namespace

// The wallet

BigInt GameController::GetSoft() {
    return Exist() ? I().BNums.Get(UID_SOFT)->amount : 0;
}

bool GameController::HasBigNum(const BigNum& a_amount) {
    return I().BNums.Has(a_amount);
}

bool GameController::PayBigNum(const BigNum& a_amount) {
    // Has is asked first, so Remove is not reached when the wallet holds too little.
    return HasBigNum(a_amount) && I().BNums.Remove(a_amount);
}

void GameController::AddEarnings(const BigNum& a_earning) {
    // An ads boost is ended with a multiplier of 0, which max turns into 1 so that income goes on.
    // An earning of 50 pays 150 at a multiplier of 3, and 50 at 0 or 1.
    BNums.Add({a_earning.id, a_earning.amount * std::max(m_adsCoeff, 1)});
}

// Purchases

BigNum GameController::GetConnectionCost(const Star& a_first, const Star& a_second) {
    // The price grows with the square of the distance, so a link twice as long costs four times as
    // much, and it doubles with each step of the later opened country's index. With both
    // coefficients at 1 and 1000, stars two units apart give 4000 at index 0 and 8000 at index 1.
    const Vec3 apart = a_first.Position() - a_second.Position();
    const Vec3 squares = apart * apart;
    // A float sum depends on the order of adding, and a difference in the last bit can push ceil
    // to the next whole number. Another grouping could therefore change prices.
    const float squaredDistance = (squares.x + squares.y) + squares.z;
    const float units =
        squaredDistance * static_cast<float>(I().m_continentCoeff) * static_cast<float>(I().m_connectionLengthCoeff);

    const int opened = std::max(a_first.SectorOpenedIdx(), a_second.SectorOpenedIdx());
    return Soft(NerinExtra::Pow(2, opened) * Orlix::RoundToInt(std::ceil(units)));
}

bool GameController::PurchaseNewConnection(Star& a_star, Star& a_other) {
    if (!PayBigNum(GetConnectionCost(a_star, a_other)))
        return false;

    if (m_tutorial)
        m_tutorial->OnStarConnected();
    // For a link between two countries it is a_star's that is remembered, not a_other's.
    m_skySave.lastConnectedSector = a_star.Data().sectorID;
    PlayMapSound(Constants::Sounds::CONNECTED);
    return true;
}

// The price is charged as given and not checked against the star's level, so the caller has to
// pass the one that belongs to the current level.
void GameController::UpgradeStar(Star& a_star, const BigNum& a_price) {
    if (!PayBigNum(a_price))
        return;

    a_star.Upgrade(a_star.Lvl() + 1);
    if (m_tutorial)
        m_tutorial->OnStarUpgraded();
    PlayMapSound(Constants::Sounds::UPGRADED);
}

bool GameController::UnlockSector(Sector& a_sector, const BigNum& a_price, bool a_bByAd) {
    // Ownership is checked first, so that a repeated request for the same country costs nothing.
    // When an ad pays, a_price is ignored and the wallet is left alone.
    if (a_sector.IsOwned() || (!a_bByAd && !PayBigNum(a_price)))
        return false;

    I().SkyMap->UnlockSector(a_sector);
    a_sector.ReportToAnalytics(Constants::Analytics::UnlockSector);
    VibroController::Vibrate();
    // Raised after SkyMap->UnlockSector, so listeners find the map already changed.
    I().EventOnSectorUnlocked.Raise(a_sector);
    PlayMapSound(Constants::Sounds::NEW_SECTOR);
    return true;
}

bool GameController::BuyZone(int a_zoneIdx, int a_keys) {
    // HasZone has to come first, or asking again for a zone already bought would cost its keys a
    // second time.
    if (m_skySave.HasZone(a_zoneIdx) || !Inventory.Remove(TYPE_RESOURCE, UID_KEY, a_keys))
        return false;

    SkyMap->DeleteZoneFromList(a_zoneIdx);
    SkyMap->CheckZoneForNeighbours(a_zoneIdx);
    // Recorded before the two calls below, so that whatever they look up in the save already
    // counts this zone as bought.
    m_skySave.zonesBought.push_back(a_zoneIdx);
    SkyMap->NeighbourSectorsDetect();
    SkyMap->SetSectorForPurchase(true);

    VibroController::Vibrate();
    RateUsCheck();
    PlayMapSound(Constants::Sounds::NEW_ZONE);
    return true;
}

void GameController::RateUsCheck() const {
    if (RateUsCTR)
        RateUsCTR->ShowRateUs(std::ssize(SkyMap->OpenSectors()), true, 0);
    else
        Log::Error("Unable to find Rate Us Controller component!");
}

// Boosts

void GameController::UseBoost(BOOST a_boost, const BigNum& a_price, bool a_bByAd) {
    if (!a_bByAd && !PayBigNum(a_price))
        return;

    // The level has to rise first, because SetSpeedCoeff and SetProductionCoeff read it back from
    // Inventory. The map is told last, with the new percentage.
    Inventory.Add(Orlix::Item{TYPE_BOOST, std::string(EnumName(a_boost)), 1});
    // EXPERIENCE has no percentage in this class, so for it only the level changes.
    if (a_boost == BOOST::SPEED) {
        SetSpeedCoeff();
        SkyMap->OnSpeedBoostUsed(m_boostSpeedCoeff);
    } else if (a_boost == BOOST::INCOME) {
        SetProductionCoeff();
        SkyMap->OnBoostUsed(m_boostIncomeCoeff);
    }
}

int GameController::BoostPercent(BOOST a_boost) const {
    return Configs::GetPercent(Inventory.Get(TYPE_BOOST, EnumName(a_boost))->amount);
}

void GameController::SetProductionCoeff() {
    m_boostIncomeCoeff = BoostPercent(BOOST::INCOME);
}

void GameController::SetSpeedCoeff() {
    m_boostSpeedCoeff = BoostPercent(BOOST::SPEED);
}

// The end is stored as a moment in UTC and not as a remaining time. A boost of 120 seconds set at
// 10:00:00 ends at 10:02:00, and a scene that starts at 10:01:30 finds 30 seconds left.
void GameController::SetAdsBoost(int a_multiplier, float a_secondsLeft) {
    m_adsCoeff = a_multiplier;
    Persistence::SaveEncrypted(Constants::SaveKeys::BOOST_ELAPSED_TIME, DateTime::UtcNow().AddSeconds(a_secondsLeft));
    Persistence::SaveEncrypted(Constants::SaveKeys::BOOST_SAVED_COEFF, a_multiplier);
}

void GameController::CheckForSavedBoosts() {
    const auto stored = Persistence::GetEncrypted<DateTime>(Constants::SaveKeys::BOOST_ELAPSED_TIME);
    const int multiplier = Persistence::GetEncrypted<int>(Constants::SaveKeys::BOOST_SAVED_COEFF);
    // Nothing stacks or prolongs a boost, so it ends at most its own run after now, and no later than the longest
    // offer's. Without a multiplier nothing runs, and the end alone says how long it could be.
    const float longest = Configs::GetLongestAdsBoostSeconds();
    // The shorter limit wins: if the stored multiplier's own run is 600 seconds and the longest
    // offer 300, the boost may last 300 at most.
    const float mostSeconds = multiplier > 0 ? std::min(Configs::GetAdsBoostSeconds(multiplier), longest) : longest;
    const DateTime end =
        Orlix::BoundStoredMoment(Constants::SaveKeys::BOOST_ELAPSED_TIME, stored, TimeSpan::FromSeconds(mostSeconds));
    // An end that was moved has to be stored, or the next start would measure the old one again
    // from its own, later now and grant the time anew.
    if (end != stored)
        Persistence::SaveEncrypted(Constants::SaveKeys::BOOST_ELAPSED_TIME, end);
    // Both conditions are needed. The multiplier stays stored after its time has run out, and a
    // boost that was ended with 0 still has an end on record.
    if (DateTime::UtcNow() < end && multiplier > 0) {
        m_adsCoeff = multiplier;
        gameUI->RestoreSavedBoost(multiplier, end);
    } else {
        // Here m_adsCoeff keeps its initial 1, and the screens are told the same: no multiplier,
        // and an end long past.
        gameUI->RestoreSavedBoost(1, DateTime::MinValue());
    }
}

// Rewards

void GameController::OnSectorAllConnected(Sector& a_sector) {
    _showRewardVFXToken = {};
    Inventory.Add(Orlix::Item{TYPE_RESOURCE, UID_KEY, 1});
    gameUI->ShowKeyVFX(a_sector.Object(), _showRewardVFXToken.Token());
    if (!m_isEvent) {
        gameUI->ShowObjVFX(a_sector.Object(), _showRewardVFXToken.Token(),
                           NerinExtra::TrophyAddress(a_sector.Data()->countryCode));
    }
    // SaveGame writes Inventory, so it follows the key's Add. The other way round, the key would
    // have to wait for the next save.
    SaveGame();
    UpdateContinentMarker();
    SkyMap->OnSectorAllConnected(a_sector);
}

void GameController::GiveRewardAfterInter() {
    // One second of production times the seconds that a break pays: at 40 a second and the default
    // of 10 this is 400. AddEarnings then applies a running ads multiplier on top.
    const BigNum reward = Soft(SkyMap->GetOfflineBonus(1) * Configs::I().GetInterAdBonusMultiplier());
    AddEarnings(reward);
    gameUI->ShowInterIncomePopUp(reward);
}

void GameController::CheckOfflineIncome() {
    // A map that was never saved carries the earliest date there is. Subtracting it would give an
    // absence of centuries, and so the full bonus.
    const bool bNeverSaved = m_skySave.exitSaveTime == DateTime::MinValue();
    const double away = bNeverSaved ? 0 : (DateTime::UtcNow() - m_skySave.exitSaveTime).TotalSeconds();
    const Vec2 window = Configs::GetTimeForOfflineBonus();
    if (away < window.x)
        return;

    // Time beyond window.y is not paid. With a window of 60 to 7200 seconds and a divider of 2, an
    // absence of 10000 seconds pays half of what 7200 seconds produce, and one of 59 pays nothing.
    const double seconds = std::min<double>(away, window.y);
    const BigNum bonus = Soft(SkyMap->GetOfflineBonus(seconds) / Configs::I().GetOfflineBonusDivider());
    if (bonus.amount == 0)
        return;  // Nothing to collect, and an ad to triple it would be watched for nothing.
    gameUI->ShowOfflineIncome(bonus, seconds);
}

}  // namespace Nerin
