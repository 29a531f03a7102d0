/*
 * Draws one weighted move at a time and carries it out on the running game, as input from the
 * player's hands or as a change to the device around it. A move that finds nothing to act on falls
 * back on a simpler one, such as a tap or a wait. The moves share the set of fingers held down,
 * which outlasts a single move, and the saved achievements, which must be brought up to date
 * whenever the game is left and restored whenever it is killed. Every random choice comes from the
 * same dice, so the order of the throws is part of what a seed means.
 */
#include <algorithm>

#include "game/events/EventsController.h"
#include "game/flow/GameInstance.h"
#include "game/screens/UpgradeCanvas.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "game/skymap/UnlockZoneCanvas.h"
#include "platform/Scenes.h"
#include "tests/robustness/Monkey.h"
#include "tests/robustness/Rules.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;

namespace {

constexpr Vec2Int kUsualSize{540, 960};
constexpr double kHour = 3600, kDay = 24 * kHour;
constexpr float kLongestWait = 90;
constexpr int kFingers = 4;
constexpr int kMovesOfHardWork = 50;

// Names a button by the popup around it, however deep it sits, and otherwise by its parent, which
// must then exist. These paths end up in m_seen, so a renamed object changes what a test has to
// look for.
std::string PathOf(const SceneObject& a_object) {
    const auto* popup = a_object.GetInParents<Orlix::PopupPanel>();
    const SceneObject* owner = popup ? &popup->Object() : a_object.Parent();
    return owner->Name() + "/" + a_object.Name();
}

Vec2 PointOf(const Star& a_star) {
    return View::Current().WorldToScreen(a_star.Position());
}

std::vector<Star*> StarsThatAre(bool a_bConnected) {
    std::vector<Star*> stars = Scenes::FindAll<Star>();
    std::erase_if(stars, [&](const Star* a_star) { return a_star->IsConnected != a_bConnected; });
    return stars;
}

}  // namespace

void Monkey::MakeMove() {
    struct Move {
        int weight;
        void (Monkey::*make)();
        bool bByHand = true;
    };
    // A weight is a share of the total, not a percentage. Moves marked false are not made by hand
    // and go ahead even while an ad is up.
    static constexpr Move kMoves[] = {
        {220, &Monkey::TapAButton},
        {25, &Monkey::TapTwoButtonsAtOnce},
        {25, &Monkey::TapAnywhere},
        {50, &Monkey::TapAStar},
        {30, &Monkey::DragALink},
        {200, &Monkey::WorkTowardsTheGoal},
        {5, &Monkey::WorkHard, false},
        {30, &Monkey::Swipe},
        {12, &Monkey::Pinch},
        {15, &Monkey::TurnTheWheel},
        {40, &Monkey::MoveOneOfManyFingers},
        {10, &Monkey::Type},
        {60, &Monkey::Wait, false},
        {20, &Monkey::BePatient, false},
        {10, &Monkey::Resize, false},
        {3, &Monkey::Draw, false},
        {15, &Monkey::LeaveAndComeBack, false},
        {10, &Monkey::ShiftTheClock, false},
        {15, &Monkey::ChangeTheAds, false},
        {6, &Monkey::ChangeTheMemory, false},
        {4, &Monkey::Restart, false},
        {3, &Monkey::Kill, false},
        {40, &Monkey::FindMoney, false},
    };

    // Set anew for each move, because Wait, WorkHard and Restart leave their own frame time
    // behind.
    m_game.frameSeconds = m_dice.Among({1.0 / 60, 1.0 / 60, 1.0 / 20, 0.125, 0.5});
    int total = 0;
    for (const Move& move : kMoves)
        total += move.weight;
    const Move* move = kMoves;
    // Walks the table, taking off each weight that the draw exceeds: 230 is past the 220 of
    // TapAButton, leaves 10, and 10 is below 25, so TapTwoButtonsAtOnce is made. A draw below the
    // total cannot run off the end.
    for (int drawn = m_dice.Below(total); drawn >= move->weight; ++move)
        drawn -= move->weight;

    if (m_dice.OneIn(3))
        LiftAllFingers();
    // An ad turns a move by hand into a wait. While text is wanted, half of the other moves become
    // typing, whatever was drawn.
    if (move->bByHand && IsBehindAnAd())
        Wait();
    else if (Pointer::WantsText() && m_dice.OneIn(2))
        Type();
    else
        (this->*move->make)();
}

// The hands

void Monkey::TapAButton() {
    const std::vector<SceneObject*> buttons = TappableObjects(m_game);
    if (buttons.empty())
        return Wait();

    Tap(*m_dice.Among(buttons));
}

void Monkey::Tap(const SceneObject& a_button) {
    // The point and the path are taken before the first tap, since that tap may close the popup
    // and destroy the button. Repeated taps then land on the same spot, whatever is there by now.
    const Vec2 point = m_game.ScreenPoint(a_button);
    Note("tap " + PathOf(a_button));
    m_seen.insert(PathOf(a_button));
    for (int taps = m_dice.OneIn(5) ? 3 : 1; taps > 0 && !IsBehindAnAd(); --taps)
        m_game.Tap(point);
}

void Monkey::TapTwoButtonsAtOnce() {
    // The two taps below use pointers 0 and 1, and finger 1 may still be held from an earlier
    // move.
    LiftAllFingers();
    const std::vector<SceneObject*> buttons = TappableObjects(m_game);
    if (buttons.empty())
        return Wait();

    // Both draws may give the same button, which is then pressed by two fingers.
    const SceneObject &first = *m_dice.Among(buttons), &second = *m_dice.Among(buttons);
    Note(fmt::format("tap {} and {} at once", PathOf(first), PathOf(second)));
    const Vec2 points[] = {m_game.ScreenPoint(first), m_game.ScreenPoint(second)};
    for (const auto post : {Pointer::PostPress, Pointer::PostRelease}) {
        post(0, points[0]);
        post(1, points[1]);
        // With no step in between, press and release reach the game together; with one, it sees
        // the buttons held first.
        m_game.Step(m_dice.Below(2));
    }
    m_game.Step();
}

void Monkey::TapAnywhere() {
    Note("tap anywhere");
    m_game.Tap(AnyPoint());
}

void Monkey::TapAStar() {
    const std::vector<Star*> stars = StarsThatAre(!m_dice.OneIn(5));
    if (stars.empty())
        return TapAButton();

    Note("tap a star");
    const Ref<Star> star = m_dice.Among(stars);
    // If the map had to be panned, that was the whole move: the star is left for a later one.
    if (!BringIntoReach(star->Position()))
        return;
    if (m_dice.OneIn(4))
        m_game.SetSoft(0);  // The popup then offers an ad.
    m_game.Tap(PointOf(*star));
    m_game.Advance(0.3);
    for (const SceneObject* button : TappableObjects(m_game)) {
        // Returns after one tap, as the remaining pointers in the list may be stale once the popup
        // has reacted.
        if (button->GetInParents<UpgradeCanvas>() && !m_dice.OneIn(3))
            return Tap(*button);
    }
}

void Monkey::DragALink() {
    const std::vector<Star*> stars = Scenes::FindAll<Star>();
    if (stars.empty())
        return Swipe();

    const Star& from = *m_dice.Among(stars);
    DragBetween(from, *m_dice.Among(stars));
}

/// Chance alone would never finish a country: this links the nearest star that waits, or else reaches for a price tag.
void Monkey::WorkTowardsTheGoal() {
    if (!IsMapUp() || Scenes::Find<Orlix::PopupPanel>())
        return TapAButton();

    const std::vector<Star*> waiting = StarsThatAre(false);
    if (!waiting.empty() && !m_dice.OneIn(6)) {
        // The star to reach is any that waits; the nearest connected one becomes the start. The
        // minimum needs a range that is not empty, so a map with waiting stars must have a
        // connected one too.
        const Star& to = *m_dice.Among(waiting);
        const Star& from = *std::ranges::min(StarsThatAre(true), {}, [&](const Star* a_star) {
            return glm::distance(a_star->Position(), to.Position());
        });
        // The middle of the link is brought into view rather than either end, and the drag is made
        // only if no pan was needed.
        if (BringIntoReach((from.Position() + to.Position()) / 2.f))
            DragBetween(from, to);
        return;
    }

    std::vector<SceneObject*> tags;
    for (const UnlockSectorCanvas* tag : Scenes::FindAll<UnlockSectorCanvas>())
        tags.push_back(&tag->Object());
    for (const UnlockZoneCanvas* tag : Scenes::FindAll<UnlockZoneCanvas>())
        tags.push_back(&tag->Object());
    if (tags.empty())
        return TapAButton();

    const SceneObject& tag = *m_dice.Among(tags);
    Note("reach for " + PathOf(tag));
    if (BringIntoReach(tag.Position()))
        m_game.Tap(tag);
}

/// An event is finished only by a player who keeps at it.
void Monkey::WorkHard() {
    // Patience comes first, as it lifts the fingers and restores the usual window. The wallet may
    // still be drawn empty, and then the work goes on without money.
    BePatient();
    FindMoney();
    m_game.frameSeconds = 0.125;
    for (int move = 0; move < kMovesOfHardWork && !IsBehindAnAd(); ++move) {
        WorkTowardsTheGoal();
        // Each step is audited by itself, so a loss is found at the step that caused it and not up
        // to 50 steps later. The steps share one move number in the notes.
        Audit();
    }
}

void Monkey::DragBetween(const Star& a_from, const Star& a_to) {
    Note(fmt::format("drag from {} to {}", PathOf(a_from.Object()), PathOf(a_to.Object())));
    m_game.Driver::Drag(PointOf(a_from), PointOf(a_to), 1 + m_dice.Below(3));
}

bool Monkey::BringIntoReach(Vec2 a_worldPoint) {
    const View view = View::Current();
    const Vec2 offCentre = view.WorldToScreen(a_worldPoint) - view.screen / 2.f;
    if (Rect::Around(Vec2(0), view.screen * Vec2(0.6f, 0.45f)).Contains(offCentre))
        return true;

    Note("pan");
    const Vec2 from = view.screen * Vec2(0.03f, m_dice.Between(0.3f, 0.7f));
    // Drags by the opposite of the offset: a point 200 pixels right of the centre calls for a drag
    // of 200 to the left. The false that follows tells the caller that screen points must be
    // worked out again.
    m_game.Driver::Drag(from, from - offCentre, 2);
    return false;
}

void Monkey::Swipe() {
    Note("swipe");
    // Drawn in two statements, because C++ leaves the order in which arguments are evaluated open,
    // and a seed must give the same swipe with every compiler.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    m_game.Driver::Drag(from, to, 1 + m_dice.Below(5));
}

void Monkey::Pinch() {
    Note("pinch");
    LiftAllFingers();
    const Vec2 centre = AnyPoint();
    const float from = m_dice.Among({0.f, 40.f, 400.f});
    m_game.Pinch(centre, from, m_dice.Between(0, 600), 3);
}

void Monkey::TurnTheWheel() {
    Note("turn the wheel");
    const Vec2 point = AnyPoint();
    m_game.Wheel(point, m_dice.OneIn(10) ? m_dice.Among({-1e4f, 1e4f}) : m_dice.Between(-3, 4));
}

/// The finger stays down through the moves that follow, on a button or a star as often as not.
void Monkey::MoveOneOfManyFingers() {
    // One point is there from the start, so the draw below has something to choose from even
    // without buttons or stars. With both present, each kind has a chance of one in three.
    std::vector<Vec2> points{AnyPoint()};
    if (const auto buttons = TappableObjects(m_game); !buttons.empty())
        points.push_back(m_game.ScreenPoint(*m_dice.Among(buttons)));
    if (const auto stars = Scenes::FindAll<Star>(); !stars.empty())
        points.push_back(PointOf(*m_dice.Among(stars)));

    const Vec2 point = m_dice.Among(points);
    const int finger = 1 + m_dice.Below(kFingers);
    // The insertion tells whether the finger was up. If so it is pressed, otherwise moved, so no
    // finger is pressed twice without a release.
    const bool bNew = m_fingersDown.insert(finger).second;
    Note(fmt::format("{} finger {}", bNew ? "hold down" : "move", finger));
    bNew ? m_game.Press(point, finger) : m_game.MoveTo(point, finger);
}

void Monkey::Type() {
    Note("type");
    if (m_dice.OneIn(2)) {
        // Braces, markup, percent signs, quotes, line breaks, other scripts, bytes that are not
        // valid UTF-8 and a very long word: each may upset a formatter, a parser, a layout or the
        // saved name.
        m_game.Type(m_dice.Among<std::string>(
            {"a", "Ünï", "{0}{", "<b>&", "%s%n", "\"\\", "\n\t", "星🌟", "\xff\xc3", "مرحبا", std::string(300, 'W')}));
    } else {
        m_game.PressKey(static_cast<EEditKey>(m_dice.Below(static_cast<int>(EEditKey::ENTER) + 1)));
    }
}

void Monkey::Wait() {
    double seconds = m_dice.Among({0.02, 0.3, 0.6, 0.6, 1.0, 1.0, 3.0, 8.0});
    // The moves that follow then race the end of the run.
    if (IsMapUp() && GameInstance::IsEvent() && m_dice.OneIn(4)) {
        const int left = m_game.Controller().eventsController->CurrentEvent().userTimeLeft;
        // With 20 s left and a draw of 2 the wait is 18 s, which stops just short of the end. The
        // clamp keeps it between 1 s and kLongestWait, also when no time is left.
        seconds = std::clamp(left - m_dice.Between(0, 3), 1.f, kLongestWait);
    }
    Note(fmt::format("wait {} s", seconds));
    // Half the wait at most, so that even the shortest one spans two frames: 0.02 s gives frames
    // of 0.01 s, and 8 s gives 0.3 s.
    m_game.frameSeconds = std::min(seconds / 2, 0.3);
    m_game.Advance(seconds);
}

void Monkey::BePatient() {
    Note("look for the way on");
    LiftAllFingers();
    m_game.display->size = kUsualSize;
    m_game.display->safeArea.reset();
    // The game needs a frame to take in the new size before anything is looked for on the screen.
    m_game.Step();
    FindTheWayOn(m_game);
}

// The device

void Monkey::Resize() {
    const auto size = m_dice.Among<Vec2Int>(
        {kUsualSize, kUsualSize, kUsualSize, {1080, 2400}, {1920, 1080}, {700, 700}, {200, 1400}, {3000, 150}, {1, 1}});
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    m_game.display->size = size;
    m_game.display->safeArea.reset();
    if (m_dice.OneIn(3))
        m_game.display->safeArea = Rect{Vec2(size) * Vec2(0, 0.03f), Vec2(size) * Vec2(1, 0.94f)};
    m_game.Step();
}

void Monkey::Draw() {
    Note("draw the screen");
    m_game.display->Capture();
}

void Monkey::LeaveAndComeBack() {
    const double away = AnyAbsence();
    Note(fmt::format("leave for {} s", away));
    m_game.LoseFocus();
    // The audit has to come between leaving and the copy: it brings m_achieved up to date, and
    // m_saved then demands all of it back after any later kill.
    Audit();
    m_saved = m_achieved;
    m_game.clock->Advance(away);
    m_game.GainFocus();
}

void Monkey::ShiftTheClock() {
    const double toMidnight = kDay - DateTime::UtcNow().TimeOfDay().TotalSeconds();
    const double direction = m_dice.Among({-1, 1});
    // One time in three the clock lands on midnight UTC or up to 3 s before it: at 23:00:00 there
    // are 3600 s left, and a draw of 2 makes it 23:59:58. Otherwise it jumps forwards or backwards
    // by an absence.
    const double seconds = m_dice.OneIn(3) ? toMidnight - m_dice.Between(0, 3) : direction * AnyAbsence();
    Note(fmt::format("shift the clock by {} s", seconds));
    m_game.clock->Shift(seconds);
    // The draw runs from 0 to 26, so the offset runs from -12 to +14 hours.
    m_game.clock->SetUtcOffset(std::chrono::hours(m_dice.Below(27) - 12));
    m_game.Step();
}

void Monkey::ChangeTheAds() {
    if (IsBehindAnAd())
        return Wait();  // The script of the one that is up must hold, or it might never end.

    using enum ScriptedAd::EEnding;
    ScriptedMediation& mediation = *m_game.vendors.mediation;
    ScriptedAd& ad = *m_dice.Among({mediation.rewarded, mediation.inter});
    ad.ending = m_dice.Among({WATCHED, WATCHED, WATCHED, CLOSED_EARLY, DISPLAY_FAILS});
    ad.secondsToLoad = m_dice.Among({0, 0, 1, 10});
    ad.secondsOnScreen = m_dice.Among({0.0, 0.5, 4.0});
    // Set before RunOut gets its chance, which must have the last word.
    ad.bFills = true;
    if (m_dice.OneIn(5))
        ad.RunOut();
    mediation.initFailures = m_dice.OneIn(4);
    mediation.bannerFailures = m_dice.OneIn(4);
    mediation.secondsToInit = m_dice.Among({0, 3});
    m_game.device->bNetworkReachable = !m_dice.OneIn(3);
    m_game.web->bServerAnswers = !m_dice.OneIn(3);
    m_game.web->secondsToAnswer = m_dice.Among({0, 2, 10});
    Note(fmt::format("change the {} ads", ad.info.adFormat));
}

void Monkey::ChangeTheMemory() {
    Note("change the free memory");
    constexpr MemoryFigures kPlenty{2000, 4000}, kShort{100, 4000}, kNonsense{0, 0};
    m_game.device->memory =
        m_dice.Among<std::optional<MemoryFigures>>({kPlenty, kPlenty, kPlenty, kShort, kNonsense, std::nullopt});
}

void Monkey::Restart() {
    Note("close the game");
    m_game.LoseFocus();
    Audit();
    // Closing the game is a proper leave, so Kill below has to bring back everything achieved up
    // to here.
    m_saved = m_achieved;
    // A wallet that is empty, or that no link fills, is seeded anew.
    const bool bKeepsMoney = IsMapUp() && !GameInstance::IsEvent() && !m_game.Links().empty();
    const BigInt money = bKeepsMoney ? m_game.Soft() : 0;
    const EGameMode mode = GameInstance::Mode();

    m_game.clock->Advance(AnyAbsence());
    Kill();
    if (money > 0 && m_dice.OneIn(2)) {
        m_game.frameSeconds = 0.25;
        Require(m_game.AdvanceUntil(IsMapUp), "The map did not come back");
        // The wallet must be exactly as it was, even after 400 days away: whatever the absence has
        // earned may not be in it yet when the map appears.
        Require(GameInstance::Mode() == mode && m_game.Soft() == money, "The map or its money changed overnight");
    }
}

void Monkey::Kill() {
    Note("kill the game, and start it");
    m_game.Kill();
    // Gains since the last save may be lost with the process, so the next audit asks only for the
    // saved ones.
    m_achieved = m_saved;
    m_fingersDown.clear();
    // The scripted ads belong to the driver's vendors, not to the game that was killed. Left set,
    // these flags would make IsBehindAnAd hold back every move by hand.
    m_game.vendors.mediation->rewarded->bOnScreen = m_game.vendors.mediation->inter->bOnScreen = false;
    m_game.Restart();
    m_game.Step();
}

/// Stands for the hours that it would take to earn it, or for having spent it all.
void Monkey::FindMoney() {
    if (!IsMapUp())
        return;
    // Nothing one time in six, otherwise a power of ten from 10^4 to 10^12.
    const BigInt money = m_dice.OneIn(6) ? BigInt(0) : BigInt::Pow(10, 4 + m_dice.Below(9));
    Note(fmt::format("have {} in the wallet", money));
    m_game.SetSoft(money);
}

// Helpers

Vec2 Monkey::AnyPoint() {
    // A held mouse button reports points outside the window too.
    const float x = m_dice.Between(-0.05f, 1.05f);
    // x has a statement of its own so that it is drawn before y with every compiler. On a window
    // 540 wide it runs from -27 to 567.
    return Vec2(m_game.display->size) * Vec2(x, m_dice.Between(-0.05f, 1.05f));
}

double Monkey::AnyAbsence() {
    return m_dice.Among({0.0, 5.0, 90.0, kHour, 9 * kHour, kDay, 2 * kDay, 400 * kDay});
}

void Monkey::LiftAllFingers() {
    // The exchange empties the set first and the loop runs over the old fingers, so the set is
    // ready for new presses afterwards.
    for (const int finger : std::exchange(m_fingersDown, {}))
        m_game.Release(finger);
}

bool Monkey::IsBehindAnAd() const {
    return m_game.vendors.mediation->rewarded->bOnScreen || m_game.vendors.mediation->inter->bOnScreen;
}
