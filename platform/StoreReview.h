#pragma once

#include <string>

#include "platform/Event.h"
#include "platform/Service.h"

/// The store's in-app review. Whether a dialog really shows is the store's decision, and the game never learns the
/// rating. Answers come on a later frame.
class StoreReview : public PlatformService {
public:
    static constexpr int kNoError = 0;

    struct Answer {
        int errorCode = kNoError;
        /// From a request that succeeded: what Launch needs.
        std::string reviewInfo;
    };

    virtual void RequestFlow(Callback<const Answer&> a_onAnswered) = 0;
    virtual void Launch(const std::string& a_reviewInfo, Callback<const Answer&> a_onFinished) = 0;
};
