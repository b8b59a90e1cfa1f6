#pragma once
// Text split into lines as every file reader here takes it: a line ends at LF, a CR before the LF
// is dropped, and a last line without an end still counts.

#include <string_view>
#include <vector>

namespace pickora {

std::vector<std::string_view> splitLines(std::string_view text);

} // namespace pickora
