#pragma once
// Days of the Gregorian calendar, as the issues yymmddnn and the demo draws count them.

#include <compare>

namespace pickora {

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// Whether the day exists.
bool isRealDay(const CalendarDate& date);
// The days before and after a real day.
CalendarDate previousDay(CalendarDate date);
CalendarDate nextDay(CalendarDate date);

} // namespace pickora
