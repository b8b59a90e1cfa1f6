#pragma once
// The largest file "导入开奖号码" reads. Real draw files hold a few hundred kilobytes (3,000 draws
// of about 30 bytes each); a file far beyond that is the wrong file, and reading it whole would
// freeze the window and take many times its size in memory.

#include <cstdint>
#include <string_view>

#include "store/problem.h"

namespace pickora {

inline constexpr std::uint64_t kMaxImportFileBytes = 50ULL * 1024 * 1024;

// Nothing when a file of `bytes` may be imported; otherwise why not, naming the file and its size
// ("文件“a.txt”有 200.0 MB，超过 50 MB，不能导入…").
Problem importFileSizeProblem(std::string_view fileName, std::uint64_t bytes);

} // namespace pickora
