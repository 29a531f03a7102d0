/*
 * Builds a full-screen card whose countdown links characters one after another, and reports
 * whether it ran out. Open builds the parts and shows the starting state. OnFrame then advances
 * m_elapsed, which ShowProgress turns into the ring, the number, the links and the colours. The
 * number of links is also the duration in seconds, so the figure tables decide how long each kind
 * lasts. When the time is up, the counting parts give way to a button, and Close hands the result
 * to the callback.
 */
#include "platform/local/AdCard.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/Layout.h"
#include "platform/Time.h"
#include "platform/local/LocalUi.h"
#include "platform/ui/UiFrame.h"

using namespace LocalUi;

namespace {

struct Figure {
    const char* name;
    Vec2 position;
    float diameter;
};

// One link, and so one second, for each figure after the first.
constexpr Figure kRewardedFigures[] = {
    {"Cheeky", {-350, -190}, 170}, {"Sweet", {-330, 200}, 170},  {"Curious", {20, 330}, 160},
    {"Clever", {340, 170}, 170},   {"Dreamy", {330, -220}, 170}, {"Mascot", {-10, -50}, 250},
};
constexpr Figure kInterstitialFigures[] = {
    {"Sweet", {-320, -130}, 200}, {"Mascot", {0, 190}, 270}, {"Clever", {310, -110}, 200}};

constexpr Color kUnlit{0.36f, 0.39f, 0.62f, 1};
constexpr Color kLinkColor = Color::Hex(0x9fe8ff);
constexpr float kLinkWidth = 76;
constexpr float kTextWidth = 920;
constexpr float kHeaderY = -96, kHeaderMargin = 40;

/// A line from one point towards another, which is as long as its rectangle is high.
SceneObject& Line(SceneObject& a_parent, Vec2 a_from, Vec2 a_to, Color a_color) {
    const Vec2 way = a_to - a_from;
    SceneObject& line = Box(a_parent, "Link", a_from, {kLinkWidth, glm::length(way)});
    // With the pivot at the bottom, the near end stays on a_from while ShowProgress changes the
    // height.
    line.Rect().SetPivot(Anchor::kBottom);
    // An unrotated line points up and positive angles turn it left, hence the minus: a way of (1,
    // 0) gives atan2(-1, 0), or -90 degrees, which points right.
    line.SetLocalRotation(EulerRotation({0, 0, std::atan2(-way.x, way.y) * kDegreesPerRadian}));
    Picture(line, "Sky[Link]", a_color);
    return line;
}

}  // namespace

AdCard& AdCard::Open(EKind a_kind, Callback<bool> a_onClosed) {
    const auto build = [&](SceneObject& a_root) {
        AdCard& card = a_root.Add<AdCard>();
        card.m_onClosed = a_onClosed;
        Sky(Cover(a_root, "Sky"));
        card.BuildConstellation(a_kind);
        card.BuildHeader(a_kind);
        card.BuildFooter(a_kind);
        // Has to come last: it writes to the ring and the label from BuildFooter and divides by
        // Duration(), which is 0 until BuildConstellation has added the links.
        card.ShowProgress();
    };
    return OpenCanvas("AdCard", ELayer::CARD, build).Require<AdCard>();
}

void AdCard::BuildHeader(EKind a_kind) {
    constexpr Vec2 kBadgeSize{0, 80};
    SceneObject& badge = Cover(Object(), "Badge");
    badge.Rect().Place(Anchor::kTopLeft, {kHeaderMargin, kHeaderY}, kBadgeSize).SetPivot(Anchor::kLeft);
    Picture(badge, "UI[Rounded]", kViolet).Sliced();
    badge.Add<Layout>().Row(18).Pad(Margins::Symmetric(32, 0)).FitContent();
    Picture(Box(badge, "Icon", {}, Vec2(44)), "Icons[Ad]");
    Text(Box(badge, "Label", {}, {}), "SID_PLACEHOLDER_AD", 36).FitWidth(640);

    constexpr float kCloseSize = 112;
    // The position is that of the button's centre: -40 - 112 / 2 = -96 leaves the header margin of
    // 40 between its right side and the screen's.
    m_closeButton =
        Box(Object(), "Close", {-kHeaderMargin - kCloseSize / 2, kHeaderY}, Vec2(kCloseSize), Anchor::kTopRight);
    Plate(*m_closeButton, kPanel, kCloseSize / 2);
    Picture(Cover(*m_closeButton, "Icon", 32), "Icons[Close]", kText);
    Clickable(*m_closeButton).e_onClick.Add(this, &AdCard::Close);
    // An interstitial gets its close button only from OnCountdownOver.
    m_closeButton->SetActive(a_kind == EKind::REWARDED);
}

void AdCard::BuildConstellation(EKind a_kind) {
    const std::span<const Figure> figures =
        a_kind == EKind::REWARDED ? std::span<const Figure>(kRewardedFigures) : kInterstitialFigures;

    SceneObject& stage = Box(Object(), "Constellation", {0, 30}, Vec2(1080));
    Picture(Cover(stage, "Glow", -160), "UI[Glow]", kIndigo.WithAlpha(0.55f)).Additive();
    Picture(Cover(stage, "BrightStars", 60), "Sky[FarStars2]");  // Only here, where they cross no text.
    SceneObject& lines = Cover(stage, "Links");

    const Figure* previous = nullptr;
    for (const Figure& figure : figures) {
        Image& character = Character(stage, figure.name, figure.position, figure.diameter);
        // No link leads to the first figure, so it never becomes a target and ShowProgress never
        // dims it.
        if (previous) {
            // This faint line keeps its full length and shows the way ahead. Only the bright one
            // on top goes into m_links and grows.
            Line(lines, previous->position, figure.position, kLinkColor.WithAlpha(0.12f));
            SceneObject& line = Line(lines, previous->position, figure.position, kLinkColor);
            m_links.push_back({line, line.Rect().Size().y, character});
        }
        previous = &figure;
    }
}

// Makes two layers that share the places of title and action, one for the countdown and one for
// afterwards. OnCountdownOver swaps them, while the note belongs to neither and stays.
void AdCard::BuildFooter(EKind a_kind) {
    constexpr Vec2 kTitleAt{0, 660}, kTitleSize{kTextWidth, 190}, kActionAt{0, -520};
    const bool bRewarded = a_kind == EKind::REWARDED;

    m_whileCounting = Cover(Object(), "Counting");
    Text(Box(*m_whileCounting, "Title", kTitleAt, kTitleSize),
         bRewarded ? "SID_AD_REWARD_COMING" : "SID_AD_SHORT_BREAK", 68);
    SceneObject& dial = Box(*m_whileCounting, "Countdown", kActionAt, Vec2(180));
    Picture(dial, "UI[Circle]", kPanel);
    Picture(Cover(dial, "Track"), "UI[Ring]", kRim);
    m_ring = Picture(Cover(dial, "Ring"), "UI[Ring]", kMint).Filled(EFill::RADIAL);
    m_secondsLeft = Cover(dial, "Seconds").Add<Label>("", 84, kText);
    if (bRewarded)
        Text(Box(*m_whileCounting, "Warning", {0, -690}, {kTextWidth, 110}), "SID_AD_CLOSE_WARNING", 38);

    m_whenOver = Cover(Object(), "Over");
    Text(Box(*m_whenOver, "Title", kTitleAt, kTitleSize), bRewarded ? "SID_AD_REWARD_READY" : "SID_AD_SHORT_BREAK", 68);
    TextButton(Box(*m_whenOver, "Continue", kActionAt, {620, 136}), bRewarded ? "SID_AD_COLLECT" : "SID_AD_CONTINUE",
               kMint, kInkOnMint)
        .e_onClick.Add(this, &AdCard::Close);
    m_whenOver->SetActive(false);

    Text(Box(Object(), "Note", {0, 100}, {kTextWidth, 100}, Anchor::kBottom), "SID_PLACEHOLDER_AD_DESC", 32,
         kMutedText);
}

void AdCard::OnFirstFrame() {
    UiFrame::CancelInput();  // A finger that was down already would go on dragging the map.
}

void AdCard::OnFrame() {
    // Leaving here once the time is up makes OnCountdownOver run a single time, and keeps
    // linksBefore a valid index into m_links.
    if (IsOver())
        return;

    const auto linksBefore = static_cast<size_t>(m_elapsed);
    // The cap lets the countdown end on exactly Duration(), with a full ring and a 0.
    m_elapsed = std::min(m_elapsed + Time::UnscaledDelta(), Duration());
    ShowProgress();

    // True in the frame that passes a whole second: from 0.98 to 1.01 the count goes from 0 to 1,
    // so the character that link 0 has just reached gets the punch.
    if (static_cast<size_t>(m_elapsed) > linksBefore)
        TweenPunchScale(m_links[linksBefore].target->Object(), Vec3(0.2f), 0.45f, 5, 0.5f).Unscaled();
    if (IsOver())
        OnCountdownOver();
}

void AdCard::ShowProgress() const {
    m_ring->SetFillAmount(m_elapsed / Duration());
    // Rounded up, so 4.2 s left reads 5, and 0 appears only at the very end.
    m_secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(Duration() - m_elapsed))));

    for (size_t i = 0; i < m_links.size(); ++i) {
        // Link i grows during second i. At 2.5 s links 0 and 1 are complete, link 2 is half grown
        // and the later ones have no length.
        const float grown = std::clamp(m_elapsed - static_cast<float>(i), 0.f, 1.f);
        m_links[i].line->Rect().SetHeight(m_links[i].length * grown);
        // The sixth power holds the character dim until the line is almost there: 0.5 gives about
        // 0.02, 0.9 about 0.53.
        m_links[i].target->m_color = Mix(kUnlit, Color::White(), std::pow(grown, 6.f));
    }
}

void AdCard::OnCountdownOver() const {
    m_whileCounting->SetActive(false);
    m_whenOver->SetActive(true);
    m_closeButton->SetActive(true);
}

// The result is taken before the wait, so a countdown that runs out in the meantime does not turn
// an early close into a watched ad.
Task AdCard::Close() {
    // It stays up until the answer is given, so that no tap reaches a game that still waits for it.
    const bool bWatched = IsOver();
    co_await NextAnswers();
    Object().DestroyNow();
    m_onClosed(bWatched);
}
