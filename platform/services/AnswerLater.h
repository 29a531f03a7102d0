#pragma once

#include <functional>

#include "platform/Task.h"

/// Gives a service's answer where a later frame delivers them, after that much real time, unless its owner is gone.
Task AnswerLater(const Tracked& a_owner, std::function<void()> a_answer, double a_realSeconds = 0);
