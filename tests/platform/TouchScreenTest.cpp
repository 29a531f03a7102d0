/*
 * Raw SDL finger events go straight into DesktopInput, and the touches that Pointer then lists are
 * checked. SDL measures height down from the top and Pointer up from the bottom, so a finger put
 * down at y 0.25 is expected at 0.75. A frame is run after each event, so what is read reflects
 * the event just sent.
 */
#include <gmock/gmock.h>

#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/support/Driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchScreen : public testing::Test {
protected:
    // Fingers on kScreen are expected to count, and those on kOtherDevice to be left out.
    static constexpr SDL_TouchID kScreen = SDL_MOUSE_TOUCHID, kOtherDevice = 7;

    // The members below are built before this body runs, so the video, window and input exist
    // already, but the driver starts only once the hint is set.
    TouchScreen() {
        // The one way to have SDL know of a touch screen where there is none.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        driver.Start();
    }
    // The hint belongs to the whole process and would otherwise last into later tests.
    ~TouchScreen() override { SDL_ResetHint(SDL_HINT_MOUSE_TOUCH_EVENTS); }

    /// The place is in shares of the window from its top left.
    void Touch(SDL_EventType a_type, SDL_FingerID a_finger, Vec2 a_place, SDL_TouchID a_device = kScreen) {
        input.Handle(
            {.tfinger = {.type = a_type, .touchId = a_device, .fingerId = a_finger, .x = a_place.x, .y = a_place.y}});
        driver.Step();
    }

    /// In shares of the window from its bottom left.
    std::vector<Vec2> Fingers() const {
        // Dividing by the window's size keeps the expected places free of its pixel size.
        std::vector<Vec2> places;
        for (int i = 0; i < Pointer::TouchCount(); ++i)
            places.push_back(Pointer::TouchPosition(i) / Vec2(window.Size()));
        return places;
    }

    // Each of the first three is built from the one before it, so their order matters.
    SdlVideo video{"offscreen"};
    DesktopWindow window{video, "", ""};
    DesktopInput input{window};
    Driver driver;
};

TEST_F(TouchScreen, EachFingerKeepsItsIdentityWhileOthersComeAndGo) {
    // The ids are chosen to be awkward: 0 is a real finger, and 1 << 40 cut to 32 bits would be 0
    // too and so be mixed up with the thumb.
    constexpr SDL_FingerID kThumb = 0, kIndex = SDL_FingerID{1} << 40, kMiddle = 3;
    Touch(SDL_FINGERDOWN, kThumb, {0.25f, 0.25f});
    Touch(SDL_FINGERDOWN, kIndex, {0.5f, 1});
    Touch(SDL_FINGERDOWN, kMiddle, {1, 1}, kOtherDevice);
    Touch(SDL_FINGERMOTION, kThumb, {0.75f, 0.25f});
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(0.75f, 0.75f), Vec2(0.5f, 0)));

    Touch(SDL_FINGERUP, kThumb, {0.75f, 0.25f});
    Touch(SDL_FINGERDOWN, kMiddle, {0, 0});
    Touch(SDL_FINGERMOTION, kIndex, {0.5f, 0.5f});
    // With the thumb gone the index finger moves up to first place, and the middle finger, now on
    // the screen itself, follows it. Its y of 0 at the top reads as 1.
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(0.5f, 0.5f), Vec2(0, 1)));

    Touch(SDL_FINGERUP, kIndex, {0.5f, 0.5f});
    Touch(SDL_FINGERUP, kMiddle, {0, 0});
    EXPECT_THAT(Fingers(), IsEmpty());
}

}  // namespace
