/*
 * Checks whether a year, month and day form a real Gregorian date, and steps a date one day back
 * or forward, carrying over month and year ends and giving leap years a 29th of February.
 */
#include "store/calendar_date.h"

namespace pickora {

namespace {

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12 because it indexes the table; isRealDay checks this before it
    // calls here.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

bool isRealDay(const CalendarDate& date)
{
    return date.month >= 1 && date.month <= 12 && date.day >= 1
           && date.day <= daysInMonth(date.year, date.month);
}

CalendarDate previousDay(CalendarDate date)
{
    // For example, 2000-03-01 becomes day 0, then month 2, and 2000 is a leap year, so the result
    // is 2000-02-29.
    if (--date.day >= 1)
        return date;
    if (--date.month < 1) {
        date.month = 12;
        --date.year;
    }
    date.day = daysInMonth(date.year, date.month);
    return date;
}

CalendarDate nextDay(CalendarDate date)
{
    if (++date.day <= daysInMonth(date.year, date.month))
        return date;
    date.day = 1;
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
    return date;
}

} // namespace pickora
