/*
 * Names a record for log messages and writes JSON text to a file, logging a failure and returning
 * false so that the caller need not handle an error code.
 */
#include "foundation/storage/JsonUtil.h"

#include "core/Files.h"
#include "core/Format.h"

namespace mahjong {

std::string JsonUtil::detail::RecordLabel(std::string_view name)
{
    return name.empty() ? std::string("A JSON record") : Format("The JSON record \"{0}\"", name);
}

bool JsonUtil::WriteJsonStrToFile(const std::filesystem::path& path, std::string_view json)
{
    const std::error_code error = ReplaceFile(path, json);
    if (error)
        Log::Error(Format("Can't write {0}: {1}", path.string(), error.message()));
    return !error;
}

} // namespace mahjong
