#include "vantrel/teaming/savedStateMark.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "os/files.h"

#include <algorithm>

#include <zlib.h>

namespace {

constexpr std::string_view kUnrestoredMarkText =
    "# The teams and VLANs below were taken down and have not all been brought back. They belong to the file beside\n"
    "# this one that has the size and check below: a restore from it brings back only these, and a save over it\n"
    "# forgets them.\n";
constexpr std::string_view kFileCheckTag = "file-check|";
constexpr std::string_view kMarkEnd = "# end of the waiting teams and VLANs\n";

// Ties a mark to one version of its file.
std::string fileCheck(std::string_view text)
{
    const auto bytes = reinterpret_cast<const Bytef*>(text.data());
    return formatText("%s%lld|%08lx\n", kFileCheckTag, text.size(), crc32_z(0, bytes, text.size()));
}

} // namespace

std::string unrestoredMark(const std::string& path)
{
    return path + ".unrestored";
}

Mark readMark(const std::string& path)
{
    const std::optional<std::string> mark = os::readFile(unrestoredMark(path), kMostDocumentBytes);
    const std::optional<std::string> file = mark ? os::readFile(path, kMostDocumentBytes) : std::nullopt;
    if (!file)
        return {};
    const std::size_t check = mark->find("\n" + std::string{kFileCheckTag});
    const bool whole = check != std::string::npos && mark->ends_with(kMarkEnd) &&
                       !vtcfg_unheld_records(std::string_view{*mark}.substr(check + 1));
    if (!whole)
        return {.state = Mark::State::Damaged};
    if (mark->find("\n" + fileCheck(*file)) == std::string::npos)
        return {};
    return {.state = Mark::State::Waiting, .records = vtcfg_records(*mark)};
}

std::optional<std::vector<VtCfgRecord>> waitingRecords(const std::string& path)
{
    Mark mark = readMark(path);
    if (mark.state != Mark::State::Waiting)
        return std::nullopt;
    return std::move(mark.records);
}

Status refuseDamagedMark(const std::string& path)
{
    printError("%s is damaged, so it cannot be told which teams and VLANs of %s wait. Nothing was restored and it was "
               "kept: look at it with -vtcfgview, and delete it to restore the whole file.\n",
               unrestoredMark(path), path);
    return CLI_ERR_CLI_INVALID_DATA_FORMAT;
}

bool writeMark(const std::string& path, std::span<const VtCfgRecord> records)
{
    if (records.empty())
        return !os::pathExists(unrestoredMark(path)) || os::removeFile(unrestoredMark(path));
    const std::optional<std::string> file = os::readFile(path, kMostDocumentBytes);
    return file && os::replaceFile(unrestoredMark(path), std::string{kUnrestoredMarkText} + fileCheck(*file) +
                                                             vtcfg_text_of(records) + std::string{kMarkEnd});
}

void rewriteMark(const std::string& path, std::span<const VtCfgRecord> records)
{
    if (!writeMark(path, records))
        printWarning("Unable to write %s\n", unrestoredMark(path));
}

void dropVoidMark(const std::string& path)
{
    if (os::pathExists(unrestoredMark(path)) && readMark(path).state == Mark::State::None)
        rewriteMark(path, {});
}

bool checkFirst(const VtCfgRecord& record)
{
    return std::ranges::find(record.lines, kCheckFirstTag) != record.lines.end();
}
