#include "vantrel/teaming/savedStateMark.h"

#include "core/appTrace.h"
#include "core/outsideFile.h"
#include "os/files.h"
#include "vantrel/support/hostFacts.h"

#include <algorithm>

#include <zlib.h>

namespace {

constexpr std::string_view kUnrestoredMarkText =
    "# The teams and VLANs below were taken down and have not all been brought back. They belong to the file beside\n"
    "# this one that has the size and check below: a restore from it brings back only these, and a save over it\n"
    "# forgets them.\n";
constexpr std::string_view kFileCheckTag = "file-check|";
constexpr std::string_view kMarkEnd = "# end of the waiting teams and VLANs\n";

// How deep this process holds the saved files.
int holdDepth = 0;

std::string pairLock()
{
    return installedPath("vtstate.lock");
}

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

namespace {

std::string nextMarkOf(const std::string& path)
{
    return unrestoredMark(path) + ".draft";
}

bool isWholeMark(std::string_view mark)
{
    const std::size_t check = mark.find("\n" + std::string{kFileCheckTag});
    return check != std::string::npos && mark.ends_with(kMarkEnd) && !vtcfg_unheld_records(mark.substr(check + 1));
}

bool markFits(std::string_view mark, std::string_view file)
{
    return mark.find("\n" + fileCheck(file)) != std::string::npos;
}

// The records of a whole mark, without its end line.
std::vector<VtCfgRecord> markRecords(std::string_view mark)
{
    return vtcfg_records(mark.substr(0, mark.size() - kMarkEnd.size()));
}

std::string markText(std::string_view file, std::span<const VtCfgRecord> records)
{
    return std::string{kUnrestoredMarkText} + fileCheck(file) + vtcfg_text_of(records) + std::string{kMarkEnd};
}

// A new mark is written before its file takes the old one's place. Beside that file it is the mark; beside any other,
// the new file never took the old one's place, and the old pair stands.
void settleJournal(const std::string& path)
{
    const std::string next = nextMarkOf(path);
    const std::optional<std::string> file = os::readFile(path, kMostDocumentBytes);
    if (const std::optional<std::string> mark = os::readFile(next, kMostDocumentBytes)) {
        if (file && isWholeMark(*mark) && markFits(*mark, *file)) {
            if (!markRecords(*mark).empty())
                os::renameFile(next, unrestoredMark(path));
            else if (os::removeFile(unrestoredMark(path)))
                os::removeFile(next);
        } else if (os::removeFile(draftOf(path))) {
            os::removeFile(next);
        }
    }
    // A draft without its mark was left by a run that ended before it wrote the mark.
    os::removeFile(draftOf(path));
    // A mark that belongs to no file names nothing.
    if (!file && !os::pathExists(draftOf(path)) && os::pathExists(unrestoredMark(path)))
        os::removeFile(unrestoredMark(path));
}

} // namespace

PairHold::PairHold()
{
    if (holdDepth++ == 0)
        lock_ =
            os::holdLockFile(pairLock(), [] { trace("Waiting for another process to let go of %s\n", pairLock()); });
}

PairHold::~PairHold()
{
    // A process that waits for the lock takes it again on whatever file then stands at its path.
    if (--holdDepth == 0 && lock_)
        os::removeFile(pairLock());
}

std::string draftOf(const std::string& path)
{
    return path + ".draft";
}

bool replacePair(const std::string& path, std::string_view text, std::span<const VtCfgRecord> waiting)
{
    // A device or a pipe takes the bytes where it is, with nothing to truncate, and is never replaced by a file. No
    // mark can stand beside it, so nothing that waits may go there.
    if (os::isSpecialFile(path)) {
        os::removeFile(draftOf(path));
        return waiting.empty() && os::appendToFile(path, text);
    }
    const PairHold hold;
    settleJournal(path);
    const std::string next = nextMarkOf(path);
    if (!os::replaceFile(draftOf(path), text) || !os::replaceFile(next, markText(text, waiting)) ||
        !os::renameFile(draftOf(path), path)) {
        os::removeFile(next);
        return false;
    }
    settleJournal(path);
    return !os::pathExists(next);
}

Mark readMark(const std::string& path)
{
    const PairHold hold;
    settleJournal(path);
    const std::optional<std::string> mark = os::readFile(unrestoredMark(path), kMostDocumentBytes);
    const std::optional<std::string> file = mark ? os::readFile(path, kMostDocumentBytes) : std::nullopt;
    if (!file)
        return {};
    if (!isWholeMark(*mark))
        return {.state = Mark::State::Damaged};
    if (!markFits(*mark, *file))
        return {};
    return {.state = Mark::State::Waiting, .records = markRecords(*mark)};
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
    const PairHold hold;
    if (records.empty())
        return !os::pathExists(unrestoredMark(path)) || os::removeFile(unrestoredMark(path));
    const std::optional<std::string> file = os::readFile(path, kMostDocumentBytes);
    return file && os::replaceFile(unrestoredMark(path), markText(*file, records));
}

void rewriteMark(const std::string& path, std::span<const VtCfgRecord> records)
{
    if (!writeMark(path, records))
        printWarning("Unable to write %s\n", unrestoredMark(path));
}

bool checkFirst(const VtCfgRecord& record)
{
    return std::ranges::find(record.lines, kCheckFirstTag) != record.lines.end();
}
