#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace vorpex {

// The start button draws a word and, with the word open, gives it up. A double-click on it
// must not do both, either way round: a click within the double-click interval of the one
// that drew the word, or of the one that gave it up, is ignored.
class StartClickGuard
{
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back
    using Interval = std::function<int()>; // the double-click interval in milliseconds

    // The platform's steady clock and double-click interval.
    StartClickGuard();
    StartClickGuard(Clock clock, Interval interval);

    void wordDrawn();
    void wordGivenUp();
    // Won or lost by a letter: the next click on the button is a click of its own.
    void wordEnded();
    // Whether a click now belongs to the double-click that drew or gave up the word.
    bool ignoresClick() const;

private:
    Clock m_clock;
    Interval m_interval;
    std::optional<qint64> m_turnedAt;
};

} // namespace vorpex
