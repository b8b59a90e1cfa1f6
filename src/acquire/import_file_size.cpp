/*
 * Refuses a file over kMaxImportFileBytes, naming its size in MB to one decimal; a file at or
 * under the limit passes.
 */
#include "acquire/import_file_size.h"

#include <cstdio>
#include <string>

namespace pickora {

Problem importFileSizeProblem(std::string_view fileName, std::uint64_t bytes)
{
    if (bytes <= kMaxImportFileBytes)
        return std::nullopt;
    char size[32];
    // For example, 209715200 bytes prints as 200.0.
    std::snprintf(size, sizeof size, "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return "文件“" + std::string(fileName) + "”有 " + size + " MB，超过 "
           + std::to_string(kMaxImportFileBytes / (1024 * 1024))
           + " MB，不能导入。开奖号码文件通常只有几百 KB：请确认选对了文件，或只复制需要的部分。";
}

} // namespace pickora
