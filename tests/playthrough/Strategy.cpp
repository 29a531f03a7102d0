/*
 * Chooses the next purchase on a map from the live state of the game, by trying rules in a fixed
 * order: link a new star, open a zone, invest, open a country. It buys nothing itself. The caller
 * reports back through OnBought and OnBlocked, whose records of money spent and lines blocked
 * shape the choices that follow. The free functions reckon prices and incomes from the game's
 * configuration, and chance enters only in the choice of a country.
 */
#include "tests/playthrough/Strategy.h"

#include <algorithm>
#include <stdexcept>

#include "game/flow/Configs.h"
#include "game/skymap/Production.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Camera.h"

using namespace Nerin;

namespace {

/// A drag that passes this close to a third star takes it in.
constexpr float kStarReach = 0.08f;
/// Nobody goes back for less than this share of their income.
constexpr double kSmallestGain = 0.01;
/// Stars of countries opened this long before the newest are never worth a look.
constexpr int kOldCountry = 6;

const SkyMap& Map() {
    return *GameController::I().SkyMap;
}

std::vector<const Star*> OwnedStars() {
    std::vector<const Star*> stars;
    for (const Ref<Sector>& sector : Map().OpenSectors()) {
        for (const Ref<Star>& star : sector->AllStars())
            stars.push_back(star.Get());
    }
    return stars;
}

float DistanceToSegment(Vec2 a_point, Vec2 a_from, Vec2 a_to) {
    const Vec2 along = a_to - a_from;
    // Clamped so that a point beyond an end is measured to that end: from (0,0) to (4,0), the
    // point (5,1) gives 20/16, cut to 1, and so a distance of about 1.41 to (4,0). The two ends
    // must differ, or this divides by zero.
    const float share = std::clamp(glm::dot(a_point - a_from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::distance(a_point, a_from + along * share);
}

BigInt PriceOf(const Purchase::Link& a_link) {
    return GameController::GetConnectionCost(*a_link.from, *a_link.to).amount;
}

// Depends only on how many countries are open, so all the neighbours cost the same and price plays
// no part in choosing among them.
BigInt PriceOfACountry() {
    return Configs::GetUnLockSectorPrice(std::ssize(Map().OpenSectors())).amount;
}

// Income is reckoned in one delivery of each star, before the boosts.

double EarningPerLink(const Star& a_star) {
    return Configs::GetEarningForStar(a_star).ToDouble();
}

// Links past kPayingLinks add nothing, and a star without links earns 0.
double Income(const Star& a_star) {
    return EarningPerLink(a_star) *
           static_cast<double>(std::min(a_star.Connections().size(), Production::kPayingLinks));
}

double GainOfAnotherLink(const Star& a_star) {
    return a_star.Connections().size() < Production::kPayingLinks ? EarningPerLink(a_star) : 0;
}

// The income already holds the factor of the present level, so only the ratio counts: an income of
// 10 going from factor 3/2 to 2/1 gains 3.33. The star must be below the top level, as the next
// level's entry is looked up.
double GainOfUpgrade(const Star& a_star) {
    const auto factor = [](int a_level) {
        const Vec2Int fraction = Configs::I().upgradeConfig.productionParams.at(a_level);
        return static_cast<double>(fraction.x) / fraction.y;
    };
    return Income(a_star) * (factor(a_star.Lvl() + 1) / factor(a_star.Lvl()) - 1);
}

/// A zone next to the player's land, if the keys are there.
std::optional<Purchase> ZoneInReach() {
    // Takes the first tag that qualifies, whatever the others would cost in keys.
    for (const UnlockZoneCanvas* tag : Map().Object().GetAllInChildren<UnlockZoneCanvas>()) {
        const int keys = Configs::CurrentMap().GetZoneUnlockPrice(tag->Index());
        const bool bBorders = std::ranges::any_of(Map().AllSectors(), [&](const Ref<Sector>& a_sector) {
            return a_sector->ZoneIdx() == tag->Index() && a_sector->IsHaveOpenedNeighbours();
        });
        if (bBorders && GameController::I().Inventory.Has("Resource", "KEY", keys))
            return Purchase{Purchase::Zone{tag}, 0};
    }
    return std::nullopt;
}

}  // namespace

Purchase Strategy::Next() {
    const Stars stars = OwnedStars();
    if (const auto link = CheapestNewStar(stars))
        return *link;
    // No new star can be linked at this point. If one is still loose, each line to it is blocked
    // or passes too near another star, and saving up would not change that.
    if (!std::ranges::all_of(stars, &Star::IsConnected))
        throw std::runtime_error("No line reaches the stars that are left");

    // Goes ahead of investments, as it takes keys and no money.
    if (const auto zone = ZoneInReach())
        return *zone;
    if (const auto investment = BestInvestment(stars))
        return *investment;
    return NextCountry();
}

void Strategy::OnBought(const Purchase& a_purchase) {
    m_spent += a_purchase.price.ToDouble();
    if (std::holds_alternative<Purchase::Country>(a_purchase.what))
        m_blocked.clear();
}

void Strategy::OnBlocked(const Purchase::Link& a_link) {
    m_blocked.emplace(a_link.from->Data().Id(), a_link.to->Data().Id());
    // Stored both ways round, because CanTry looks a pair up in the order it is given and
    // BestInvestment may offer either.
    m_blocked.emplace(a_link.to->Data().Id(), a_link.from->Data().Id());
}

bool Strategy::CanTry(const Purchase::Link& a_link, const Stars& a_stars) const {
    const auto [from, to] = a_link;
    if (from->HasConnection(*to) || m_blocked.contains({from->Data().Id(), to->Data().Id()}))
        return false;
    // A third star near the line would be taken into the drag, and the player would get another
    // link than the one meant.
    return std::ranges::none_of(a_stars, [&](const Star* a_star) {
        return a_star != a_link.from && a_star != a_link.to &&
               DistanceToSegment(a_star->Position(), a_link.from->Position(), a_link.to->Position()) < kStarReach;
    });
}

std::optional<Purchase> Strategy::CheapestNewStar(const Stars& a_stars) const {
    std::optional<Purchase> best;
    for (const Star* to : a_stars) {
        if (to->IsConnected)
            continue;
        for (const Star* from : a_stars) {
            const Purchase::Link link{from, to};
            // The price is compared first because CanTry walks through all the stars. Among equal
            // prices the first one found stays.
            if (from->IsConnected && (!best || PriceOf(link) < best->price) && CanTry(link, a_stars))
                best = Purchase{link, PriceOf(link)};
        }
    }
    return best;
}

std::optional<Purchase> Strategy::BestInvestment(const Stars& a_stars) const {
    double income = 0;
    for (const Star* star : a_stars)
        income += Income(*star);

    std::optional<Purchase> best;
    // The bar to beat. With an income of 50, 900 spent and a country at 100, it is 0.05 for each
    // coin: a boost at 40 that gains 3 yields 0.075 and passes, while one at 100 that gains 4
    // yields 0.04 and does not.
    double bestYield = income / (m_spent + PriceOfACountry().ToDouble());
    // Sees bestYield by reference, so each purchase accepted raises the bar for the next. A gain
    // of 0 never passes, which rules out links between two stars that already have all their
    // paying links.
    const auto pays = [&](const BigInt& a_price, double a_gain) {
        return a_gain >= income * kSmallestGain && a_gain / a_price.ToDouble() > bestYield;
    };
    const auto consider = [&](const Purchase& a_purchase, double a_gain) {
        if (pays(a_purchase.price, a_gain)) {
            best = a_purchase;
            bestYield = a_gain / a_purchase.price.ToDouble();
        }
    };

    for (const BOOST kind : {BOOST::SPEED, BOOST::INCOME}) {
        const int level = GameController::I().Inventory.Get("Boost", EnumName(kind))->amount;
        // Either boost is taken to multiply the whole income: from 120 to 150 percent, an income
        // of 50 gains 12.5.
        const double gain =
            income * (static_cast<double>(Configs::GetPercent(level + 1)) / Configs::GetPercent(level) - 1);
        consider({Purchase::Boost{kind}, Configs::GetBoostPrice(level).amount}, gain);
    }

    for (const Star* star : a_stars) {
        // With 10 countries open, stars of the one with index 3 are passed over and those of index
        // 4 are still looked at. Such old stars can still be the other end of a link below.
        if (star->SectorOpenedIdx() + kOldCountry < std::ssize(Map().OpenSectors()))
            continue;
        if (star->Lvl() < StarData::kMaxLevel)
            consider({Purchase::Upgrade{star}, Configs::I().upgradeConfig.GetUpgradePrice(*star)},
                     GainOfUpgrade(*star));

        for (const Star* other : a_stars) {
            if (other == star)
                continue;
            const Purchase::Link link{star, other};
            const double gain = GainOfAnotherLink(*star) + GainOfAnotherLink(*other);
            // Asks pays before CanTry to spare the walk through the stars for links that would
            // lose anyway.
            if (pays(PriceOf(link), gain) && CanTry(link, a_stars))
                consider({link, PriceOf(link)}, gain);
        }
    }
    return best;
}

Purchase Strategy::NextCountry() {
    if (Map().NeighbourSectors().empty())
        throw std::runtime_error("No country is on offer, and the keys open no zone");

    // Most likely the one nearest to where the player is looking.
    const Sector* chosen = nullptr;
    float least = 0;
    for (const Ref<Sector>& sector : Map().NeighbourSectors()) {
        const float distance = glm::distance(Vec2(sector->GetCenterPosition()), Vec2(View::Current().position));
        // Distance times a whole number from 100 to 199, so a farther country can win, but never
        // one twice as far as another. At distances 4 and 6, draws of 180 and 110 give 720 and
        // 660, and the farther one is chosen.
        const float reluctance = distance * static_cast<float>(100 + m_whim() % 100);
        if (!chosen || reluctance < least) {
            chosen = sector.Get();
            least = reluctance;
        }
    }
    return {Purchase::Country{chosen}, PriceOfACountry()};
}
