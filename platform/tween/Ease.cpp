/*
 * Turns the share of a tween's time that has passed into the share of its change to show. Eased
 * settles both ends and the linear case itself, then splits the enum value into a family and a
 * form. The form decides how EaseIn, which holds one curve per family, is used: as it is,
 * reversed, or once for each half.
 */
#include "platform/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class EFamily { SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, ELASTIC, BACK, BOUNCE };
enum class EForm { IN, OUT, IN_OUT, COUNT };

/// A ball that is dropped and bounces three times.
float BounceOut(float a_t) {
    // As 7.5625 is 2.75 squared, an arc is (2.75 * a_t - a_apexAt)² + a_apex. Neighbours meet at
    // 1: at 2 / 2.75 the second gives 0.5² + 0.75 and the third 0.25² + 0.9375.
    const auto arc = [a_t](float a_apexAt, float a_apex) {
        const float fromApex = a_t - a_apexAt / 2.75f;
        return 7.5625f * fromApex * fromApex + a_apex;
    };
    if (a_t < 1 / 2.75f)
        return arc(0, 0);
    if (a_t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return a_t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(EFamily a_family, float a_t) {
    constexpr float kOvershoot = 1.70158f;
    switch (a_family) {
        case EFamily::SINE:
            return 1 - std::cos(a_t * kPi / 2);
        case EFamily::QUAD:
            return a_t * a_t;
        case EFamily::CUBIC:
            return a_t * a_t * a_t;
        case EFamily::QUART:
            return a_t * a_t * a_t * a_t;
        case EFamily::QUINT:
            return a_t * a_t * a_t * a_t * a_t;
        case EFamily::EXPO:
            return std::exp2(10 * (a_t - 1));
        case EFamily::CIRC:
            return 1 - std::sqrt(1 - a_t * a_t);
        case EFamily::ELASTIC:
            return -std::exp2(10 * (a_t - 1)) * std::sin((10 * a_t - 10.75f) * 2 * kPi / 3);
        case EFamily::BACK:
            // Dips below 0 first: 0.5 gives 0.25 * (1.35 - 1.70), about -0.09, so callers must
            // cope with shares outside 0 to 1.
            return a_t * a_t * ((kOvershoot + 1) * a_t - kOvershoot);
        case EFamily::BOUNCE:
            return 1 - BounceOut(1 - a_t);
    }
    return a_t;
}

}  // namespace

float Eased(EEase a_ease, float a_share) {
    // Makes the ends exact, as EXPO would give 2^-10 at 0.
    if (a_share <= 0 || a_share >= 1)
        return a_share <= 0 ? 0.f : 1.f;
    if (a_ease == EEase::LINEAR)
        return a_share;

    // Relies on EEase listing IN, OUT and IN_OUT for each family, in the order of EFamily. Index 7
    // gives 7 / 3 = 2, CUBIC, and 7 % 3 = 1, OUT.
    const int index = static_cast<int>(a_ease) - static_cast<int>(EEase::IN_SINE);
    const auto family = static_cast<EFamily>(index / static_cast<int>(EForm::COUNT));
    switch (static_cast<EForm>(index % static_cast<int>(EForm::COUNT))) {
        case EForm::IN:
            return EaseIn(family, a_share);
        case EForm::OUT:
            return 1 - EaseIn(family, 1 - a_share);
        default:
            // QUAD at 0.75 gives 1 - 0.5² / 2 = 0.875, and both halves give 0.5 in the middle.
            return a_share < 0.5f ? EaseIn(family, 2 * a_share) / 2 : 1 - EaseIn(family, 2 - 2 * a_share) / 2;
    }
}
