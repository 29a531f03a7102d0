#pragma once

#include "platform/Math.h"

/// The look that every screen shares. Lengths are canvas units: a screen canvas is at least 1080 by 1920 of them.
/// Every text colour has a contrast of 4.5:1 or more on every surface; a button's text has its own colour.
namespace Nerin::Theme {

// Surfaces, from the back to the front.
inline constexpr Color kNight = Color::Hex(0x070a22);  ///< Dimmed backgrounds, shadows and the fade between scenes.
inline constexpr Color kWell = Color::Hex(0x10153c);   ///< Sunk into a panel: tracks, fields and lists.
inline constexpr Color kPanel = Color::Hex(0x1d2458);
inline constexpr Color kCard = Color::Hex(0x2c3578);          ///< Raised on a panel: tiles and rows.
inline constexpr Color kGlass = Color::Hex(0x141a4a, 0.94f);  ///< Whatever floats over the map.
inline constexpr Color kRim = Color::Hex(0x8f9dff, 0.42f);    ///< The thin line round a surface.
inline constexpr Color kSheen = Color::Hex(0x6f6cf0, 0.2f);   ///< The light on the upper part of a panel.

// Texts and accents.
inline constexpr Color kText = Color::Hex(0xf5f7ff);
inline constexpr Color kMutedText = Color::Hex(0xb6bff2);
inline constexpr Color kGold = Color::Hex(0xffd54f);  ///< Money, and nothing else.
inline constexpr Color kMint = Color::Hex(0x52ecb8);  ///< Progress, what is selected and what can be afforded.
inline constexpr Color kSky = Color::Hex(0x7fe3ff);   ///< Keys and time.
inline constexpr Color kRose = Color::Hex(0xff8fae);  ///< Warnings, and marks that ask for a look.

// Buttons.
inline constexpr Color kMainButton = kMint;
inline constexpr Color kMainButtonText = Color::Hex(0x06302b);
inline constexpr Color kSecondaryButton = Color::Hex(0x4d5ac8);
inline constexpr Color kAdButton = Color::Hex(0x8f4cf5);

// Type sizes.
inline constexpr float kHeroSize = 88;
inline constexpr float kTitleSize = 62;
inline constexpr float kButtonSize = 50;
inline constexpr float kBodySize = 42;
inline constexpr float kCaptionSize = 32;
/// No label shrinks below this.
inline constexpr float kSmallestSize = 22;

// Spacing and sizes.
inline constexpr float kSmallGap = 16;
inline constexpr float kGap = 32;
inline constexpr float kMargin = 28;   ///< Between the screen's edge and what sits at it.
inline constexpr float kPadding = 56;  ///< Between a popup's edge and its content.
inline constexpr float kPanelRadius = 56;
inline constexpr float kCardRadius = 32;
inline constexpr float kSmallestTarget = 96;
inline constexpr float kIconButtonSize = 112;
inline constexpr float kButtonHeight = 136;
inline constexpr float kButtonWidth = 620;
inline constexpr float kPopupWidth = 900;
inline constexpr float kBannerHeight = 150;
inline constexpr Vec2 kCanvasSize{1080, 1920};

/// Sorting orders of the screen canvases: a higher one is drawn, and touched, before a lower one.
namespace Order {
inline constexpr int kHud = 100;  ///< With its popups.
inline constexpr int kAdsBreak = 120;
inline constexpr int kTimeOut = 130;  ///< It pauses the game, so nothing that waits for game time may cover it.
inline constexpr int kToasts = 140;
inline constexpr int kFade = 200;
inline constexpr int kLoading = 300;
inline constexpr int kTerms = 400;
}  // namespace Order

}  // namespace Nerin::Theme
