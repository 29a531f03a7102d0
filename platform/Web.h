#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/Service.h"

/// Web requests that never block a frame.
class Web : public PlatformService {
public:
    /// Sends a HEAD request. On a later frame the callback hears whether a server answered in time, and with no error.
    virtual void Head(const std::string& a_url, float a_timeoutSeconds, Callback<bool> a_onDone) = 0;
};
