/*
 * Holds the callback by value, so that it outlives the caller's own during the wait.
 */
#include "platform/services/AnswerLater.h"

Task AnswerLater(const Tracked& /*a_owner*/, std::function<void()> a_answer, double a_realSeconds) {
    co_await NextAnswers(a_realSeconds);
    a_answer();
}
