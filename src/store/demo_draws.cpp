/*
 * Generates demo draws oldest first. It steps back from lastDay to the first day needed and starts
 * that day partway through, so the final draw is the last one of lastDay. It then walks forward
 * one day at a time, giving each issue five distinct numbers from SeededRandom.
 */
#include "store/demo_draws.h"

#include <algorithm>
#include <cstdio>

#include "store/random_source.h"

namespace pickora {

std::vector<StoredDraw> makeDemoDraws(int count, int drawsPerDay, CalendarDate lastDay,
                                      std::uint32_t seed)
{
    std::vector<StoredDraw> draws;
    if (count <= 0 || drawsPerDay <= 0)
        return draws;
    draws.reserve(static_cast<std::size_t>(count));
    SeededRandom random(seed);

    // The first day may be partly drawn so that the last day ends with its last draw.
    const int days = (count + drawsPerDay - 1) / drawsPerDay;
    CalendarDate day = lastDay;
    for (int d = 1; d < days; ++d)
        day = previousDay(day);
    int drawOfDay = days * drawsPerDay - count + 1;

    for (int i = 0; i < count; ++i) {
        // When a day's draws run out, the next issue moves to draw 1 of the following day.
        if (drawOfDay > drawsPerDay) {
            day = nextDay(day);
            drawOfDay = 1;
        }
        StoredDraw draw;
        char issue[48];
        std::snprintf(issue, sizeof issue, "%02d%02d%02d%02d", day.year % 100, day.month, day.day,
                      drawOfDay);
        draw.issueText = issue;
        // Five distinct numbers in drawing order.
        int filled = 0;
        while (filled < kStoredNumbers) {
            // Repeated values are drawn again until five distinct numbers are filled, keeping the
            // order they were drawn in.
            const int n = random.uniform(1, 11);
            if (std::find(draw.numbers.begin(), draw.numbers.begin() + filled, n)
                == draw.numbers.begin() + filled)
                draw.numbers[filled++] = n;
        }
        draws.push_back(std::move(draw));
        ++drawOfDay;
    }
    return draws;
}

} // namespace pickora
