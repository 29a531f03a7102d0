/*
 * Asks by HEAD request whether addresses answer, without blocking the frame. Head starts a
 * transfer, Poll moves the transfers on and calls back for those that ended, and Close releases a
 * request. Callbacks are called from Poll, never from Head; requests still open at destruction are
 * dropped without one.
 */
#include "platform/desktop/CurlWeb.h"

#include <algorithm>

#include <curl/curl.h>

CurlWeb::~CurlWeb() {
    while (!m_requests.empty())
        Close(m_requests.begin()->first);
    if (m_transfers) {
        curl_multi_cleanup(m_transfers);
        curl_global_cleanup();
    }
}

void CurlWeb::Head(const std::string& a_url, float a_timeoutSeconds, Callback<bool> a_onDone) {
    if (!m_transfers && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        m_transfers = curl_multi_init();
    CURL* request = m_transfers ? curl_easy_init() : nullptr;
    if (!request) {
        // Poll answers this with false.
        m_neverSent.push_back(std::move(a_onDone));
        return;
    }

    curl_easy_setopt(request, CURLOPT_URL, a_url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOBODY, 1L);
    // Makes a status of 400 or more count as a failure.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    // libcurl takes 0 for no time limit at all, hence at least 1.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(a_timeoutSeconds * 1000)));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait, inside the frame, for a name look-up that hangs.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(m_transfers, request);
    m_requests.emplace(request, std::move(a_onDone));
}

void CurlWeb::Poll() {
    // The list is emptied first, as a callback may call Head and add to it.
    for (const Callback<bool>& onDone : std::exchange(m_neverSent, {}))
        onDone(false);
    if (m_requests.empty())
        return;

    int remaining = 0;
    curl_multi_perform(m_transfers, &remaining);
    while (const CURLMsg* news = curl_multi_info_read(m_transfers, &remaining)) {
        const bool bAnswered = news->data.result == CURLE_OK;
        // Copied, and the result read before, because Close erases the entry and ends the life of
        // news. The callback comes last, so it may start a new request.
        const Callback<bool> onDone = m_requests.at(news->easy_handle);
        Close(news->easy_handle);
        onDone(bAnswered);
    }
}

void CurlWeb::Close(Handle a_request) {
    m_requests.erase(a_request);
    curl_multi_remove_handle(m_transfers, a_request);
    curl_easy_cleanup(a_request);
}
