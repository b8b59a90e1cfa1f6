#pragma once
// Synthetic draws for the demo program folder: uniform draws of five distinct numbers 1..11,
// with issues yymmddnn numbered through each day.

#include <cstdint>
#include <vector>

#include "store/calendar_date.h"
#include "store/draw_types.h"

namespace pickora {

// `count` draws ending with the last draw of `lastDay`, `drawsPerDay` a day, oldest first.
std::vector<StoredDraw> makeDemoDraws(int count, int drawsPerDay, CalendarDate lastDay,
                                      std::uint32_t seed);

} // namespace pickora
