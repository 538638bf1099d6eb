// The name and the message of every status code.
#pragma once

#include "core/status.h"

#include <span>
#include <string_view>

enum class StatusKind : std::uint32_t {
    Message = 0,
    AdapterLibrary = 1, // no message of its own: the adapter library supplies it
    MessageLine = 2,    // the message ends with a line feed
    Interface = 4,
};

struct StatusCodeRow {
    Status code;
    std::string_view name;
    std::string_view message;
    StatusKind kind;
};

using StatusTable = std::span<const StatusCodeRow>;

// The statuses of the adapter library and of the commands, in ascending order.
extern const StatusTable cliret_table;

// The statuses of the exported interface.
extern const StatusTable vrel_status_table;

// The other statuses that the program can end with: those that the adapter library's mapping lets through without a
// row of the first table, and the program's own above the interface's.
extern const StatusTable further_status_table;
