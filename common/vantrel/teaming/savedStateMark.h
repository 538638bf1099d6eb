// The mark beside a saved state that names what a take-down took down and has not been brought back yet. It belongs
// to one version of its file: it holds the file's size and check, and ends with a line of its own, so that a mark that
// was cut short is told from a whole one.
#pragma once

#include "os/files.h"
#include "vantrel/teaming/savedStateFile.h"

#include <string>

// Stands after a record that was put back by the library and could not be checked since: a restore looks first, and
// never brings back what the host no longer has.
constexpr std::string_view kCheckFirstTag = "#check-first";

std::string unrestoredMark(const std::string& path);

// While it lives, no other process reads or replaces a saved file and its mark: two saves at once would otherwise
// write through the same draft. One lock in the installation folder stands for every saved file, so that a run that
// holds one pair and looks at another never waits on a run that does the same the other way round. Holds nest within
// a process. Where the lock file cannot be made, the run goes on as it would alone.
class PairHold {
public:
    PairHold();
    ~PairHold();
    PairHold(const PairHold&) = delete;
    PairHold& operator=(const PairHold&) = delete;

private:
    os::File lock_;
};

struct Mark {
    enum class State { None, Waiting, Damaged } state = State::None;
    std::vector<VtCfgRecord> records;
};

// What the mark beside the file names, while the file is the one that it was written with. A mark that was cut short
// cannot tell what waits. A pair that a killed run left half replaced is settled first, and a mark beside no file is
// dropped.
Mark readMark(const std::string& path);

// The records of a mark that waits; nothing for any other.
std::optional<std::vector<VtCfgRecord>> waitingRecords(const std::string& path);

// Says so, and answers 188.
Status refuseDamagedMark(const std::string& path);

// Nothing to name leaves no mark. False when it cannot be written.
bool writeMark(const std::string& path, std::span<const VtCfgRecord> records);

// Where a new version of the file is written before it takes the old one's place.
std::string draftOf(const std::string& path);

// The file and its mark are one journal. A new pair is written beside the old one and then put in its place, so that
// a run killed at any point leaves the old pair or the new one: the next look at the mark settles which. Replaces the
// file with `text` and lets the mark name `waiting`; false, with the old pair standing, when it cannot be written.
bool replacePair(const std::string& path, std::string_view text, std::span<const VtCfgRecord> waiting);

// The same, with a warning for a mark that cannot be written.
void rewriteMark(const std::string& path, std::span<const VtCfgRecord> records);

bool checkFirst(const VtCfgRecord& record);
