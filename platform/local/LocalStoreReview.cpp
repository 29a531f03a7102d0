/*
 * Both steps of the flow answer with an empty Answer through AnswerLater, and launching first
 * records that the review was asked for.
 */
#include "platform/local/LocalStoreReview.h"

#include "platform/services/AnswerLater.h"

void LocalStoreReview::RequestFlow(Callback<const Answer&> a_onAnswered) {
    AnswerLater(*this, [a_onAnswered] { a_onAnswered({}); });
}

void LocalStoreReview::Launch(const std::string& /*a_reviewInfo*/, Callback<const Answer&> a_onFinished) {
    m_records.Write("review_asked");
    AnswerLater(*this, [a_onFinished] { a_onFinished({}); });
}
