#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <variant>

#include "game/flow/GameController.h"

namespace Nerin {
class UnlockZoneCanvas;
}

/// Something that the player means to buy.
struct Purchase {
    struct Link {
        const Nerin::Star* from;
        const Nerin::Star* to;
    };
    struct Upgrade {
        const Nerin::Star* star;
    };
    struct Boost {
        Nerin::BOOST kind;
    };
    struct Country {
        const Nerin::Sector* sector;
    };
    struct Zone {
        const Nerin::UnlockZoneCanvas* tag;
    };

    std::variant<Link, Upgrade, Boost, Country, Zone> what;
    /// In money, so nothing for a zone.
    BigInt price;
};

/// Decides what to buy next on one map, by rules of thumb and from what the screen shows. It connects the stars that it
/// has by the cheapest links, then buys the upgrades, boosts and further links that pay, then the next country. A thing
/// pays when it brings more income for each coin than all that has been spent, with the price of that country, does.
class Strategy {
public:
    explicit Strategy(std::uint64_t a_seed) : m_whim(a_seed) {}

    /// Throws when there is no way on.
    Purchase Next();

    void OnBought(const Purchase& a_purchase);
    /// The link is not tried again until another country is owned.
    void OnBlocked(const Purchase::Link& a_link);

private:
    using Stars = std::vector<const Nerin::Star*>;

    bool CanTry(const Purchase::Link& a_link, const Stars& a_stars) const;
    std::optional<Purchase> CheapestNewStar(const Stars& a_stars) const;
    std::optional<Purchase> BestInvestment(const Stars& a_stars) const;
    Purchase NextCountry();

    std::mt19937_64 m_whim;
    double m_spent = 0;
    std::set<std::pair<Nerin::StarSectorPair, Nerin::StarSectorPair>> m_blocked;
};
