#pragma once

#include "platform/Event.h"

/// Covers the screen with the placeholder for a consent form until the player has answered.
/// The callback hears whether they consent.
void ShowConsentForm(Callback<bool> a_onAnswered);
