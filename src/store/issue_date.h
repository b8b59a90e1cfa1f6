#pragma once
// Whether an issue yymmddnn can be a draw: its day must exist and lie no later than tomorrow (a
// draw is never published before its day; one day of slack covers a clock behind the service's).
// A stored issue that fails this would hold back every later download, which only adds issues
// after the newest stored one.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "store/calendar_date.h"
#include "store/draw_types.h"
#include "store/problem.h"

namespace pickora {

// Nothing when `issue` is eight digits whose day 20yy-mm-dd exists and is not after the day after
// `today`; otherwise why not, naming the issue ("期号 26139901 的日期 2026-13-99 不存在").
Problem issueDateProblem(std::string_view issue, const CalendarDate& today);

// The stored issue of an analysed draw, yymmddnn with its leading zeros.
std::string issueText(const Draw& draw);

// The warning shown when a lottery opens with stored issues that cannot be draws, naming them (at
// most `listed`, then how many more) and where to delete them; empty when there are none.
std::string impossibleIssuesWarning(std::span<const Draw> draws, const CalendarDate& today,
                                    std::size_t listed = 10);

} // namespace pickora
