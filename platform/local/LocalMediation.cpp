/*
 * Serves ads from placeholders: LocalFullScreenAd opens an AdCard and LocalBanner a strip, and
 * both raise the events of a real ad through AnswerLater. A full-screen ad has to be loaded again
 * for each showing, and all of them share s_cardOnScreen, so one open card makes every other ad
 * unready. A banner keeps its strip and only shows or hides it.
 */
#include "platform/local/LocalMediation.h"

#include "platform/PerApp.h"
#include "platform/SceneObject.h"
#include "platform/local/AdCard.h"
#include "platform/local/BannerStrip.h"
#include "platform/services/AnswerLater.h"

namespace {

constexpr const char* kNetwork = "local";
constexpr int kNotReadyError = 1;

/// There is room for one card at a time.
PerApp<Ref<AdCard>> s_cardOnScreen;

class LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(AdCard::EKind a_kind, MediationAdInfo a_info) : m_kind(a_kind), m_info(std::move(a_info)) {}

    void Load() override {
        AnswerLater(*this, [this] {
            // Two calls of Load before the first answer raise e_onLoaded once, as the second finds
            // the flag already set.
            if (!std::exchange(m_bLoaded, true))
                e_onLoaded.Raise(m_info);
        });
    }

    // No code here clears s_cardOnScreen; the reference has to test as empty once the card is
    // destroyed.
    bool IsReady() const override { return m_bLoaded && !*s_cardOnScreen; }

    void Show() override {
        // Asked before the flag is cleared, which IsReady depends on. The load is used up even if
        // the showing fails.
        const bool bReady = IsReady();
        m_bLoaded = false;
        if (!bReady) {
            AnswerLater(*this, [this] { FailToDisplay(); });
            return;
        }
        // The card is up, and takes the pointer, from this call on.
        *s_cardOnScreen = AdCard::Open(m_kind, Bind(this, &LocalFullScreenAd::OnCardClosed));
        AnswerLater(*this, [this] { e_onDisplayed.Raise(m_info); });
    }

private:
    void FailToDisplay() {
        const MediationError error{kNotReadyError, "The ad is not ready"};
        // Starts the next load before the event, so that nothing touches this ad after a handler
        // that may let go of it.
        Load();
        e_onDisplayFailed.Raise(&m_info, &error);
    }

    void OnCardClosed(bool a_bWatched) {
        const Life life = GetLife();  // A handler may let go of this ad.
        // The reward comes before e_onClosed, and only for a countdown that ran out. An
        // interstitial goes straight to e_onClosed.
        if (a_bWatched && m_kind == AdCard::EKind::REWARDED)
            e_onRewarded.Raise(m_info);
        if (life)
            e_onClosed.Raise(m_info);
    }

    AdCard::EKind m_kind;
    MediationAdInfo m_info;
    bool m_bLoaded = false;
};

class LocalBanner final : public BannerAd {
public:
    LocalBanner(const BannerConfig& a_config, MediationAdInfo a_info)
        : m_config(a_config), m_info(std::move(a_info)), m_bWanted(a_config.bDisplayOnLoad) {}

    void Load() override {
        // Drops a load still under way, so repeated calls end in one e_onLoaded. A strip that is
        // already open is kept.
        m_loading.Stop();
        m_loading = AnswerLater(*this, [this] {
            if (!m_strip)
                m_strip = OpenBannerStrip(m_config);
            SetWanted(m_bWanted);
            e_onLoaded.Raise(m_info);
        });
    }

    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

    void Destroy() override {
        m_loading.Stop();
        // The member is emptied first, so a later Load opens a new strip, which takes over the
        // last wish in m_bWanted.
        if (const Ref<SceneObject> strip = std::exchange(m_strip, nullptr))
            strip->Destroy();
    }

private:
    void SetWanted(bool a_bWanted) {
        // Remembered even without a strip: after Show() before loading, the strip is visible as
        // soon as it opens, whatever bDisplayOnLoad said.
        m_bWanted = a_bWanted;
        if (m_strip)
            m_strip->SetActive(a_bWanted);
    }

    BannerConfig m_config;
    MediationAdInfo m_info;
    bool m_bWanted;
    Task m_loading;
    Ref<SceneObject> m_strip;
};

MediationAdInfo InfoOf(std::string_view a_adUnitId, std::string a_format) {
    return {std::string(a_adUnitId), std::move(a_format), kNetwork};
}

}  // namespace

std::string LocalMediation::PlatformName() const {
    return kNetwork;
}

void LocalMediation::Init(std::string_view /*a_appKey*/) {
    AnswerLater(*this, [this] { e_onInitSuccess.Raise(); });
}

std::shared_ptr<FullScreenAd> LocalMediation::CreateRewardedAd(std::string_view a_adUnitId) {
    return std::make_shared<LocalFullScreenAd>(AdCard::EKind::REWARDED, InfoOf(a_adUnitId, "rewarded"));
}

std::shared_ptr<FullScreenAd> LocalMediation::CreateInterstitialAd(std::string_view a_adUnitId) {
    return std::make_shared<LocalFullScreenAd>(AdCard::EKind::INTERSTITIAL, InfoOf(a_adUnitId, "interstitial"));
}

std::shared_ptr<BannerAd> LocalMediation::CreateBannerAd(std::string_view a_adUnitId, const BannerConfig& a_config) {
    return std::make_shared<LocalBanner>(a_config, InfoOf(a_adUnitId, "banner"));
}
