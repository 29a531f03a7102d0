#pragma once

#include <map>
#include <vector>

#include "platform/Web.h"

/// Requests through libcurl, moved along a little in every frame.
class CurlWeb final : public Web {
public:
    ~CurlWeb() override;

    void Head(const std::string& a_url, float a_timeoutSeconds, Callback<bool> a_onDone) override;
    void Poll() override;

private:
    using Handle = void*;

    void Close(Handle a_request);

    Handle m_transfers = nullptr;  // Made for the first request, as starting the library takes a while.
    std::map<Handle, Callback<bool>> m_requests;
    std::vector<Callback<bool>> m_neverSent;
};
