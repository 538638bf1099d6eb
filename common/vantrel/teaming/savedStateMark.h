// The mark beside a saved state that names what a take-down took down and has not been brought back yet. It belongs
// to one version of its file: it holds the file's size and check, and ends with a line of its own, so that a mark that
// was cut short is told from a whole one.
#pragma once

#include "vantrel/teaming/savedStateFile.h"

#include <string>

// Stands after a record that was put back by the library and could not be checked since: a restore looks first, and
// never brings back what the host no longer has.
constexpr std::string_view kCheckFirstTag = "#check-first";

std::string unrestoredMark(const std::string& path);

struct Mark {
    enum class State { None, Waiting, Damaged } state = State::None;
    std::vector<VtCfgRecord> records;
};

// What the mark beside the file names, while the file is the one that it was written with. A mark that was cut short
// cannot tell what waits.
Mark readMark(const std::string& path);

// The records of a mark that waits; nothing for any other.
std::optional<std::vector<VtCfgRecord>> waitingRecords(const std::string& path);

// Says so, and answers 188.
Status refuseDamagedMark(const std::string& path);

// Nothing to name leaves no mark. False when it cannot be written.
bool writeMark(const std::string& path, std::span<const VtCfgRecord> records);

// The same, with a warning for a mark that cannot be written.
void rewriteMark(const std::string& path, std::span<const VtCfgRecord> records);

// A mark that its file no longer answers to names nothing.
void dropVoidMark(const std::string& path);

bool checkFirst(const VtCfgRecord& record);
