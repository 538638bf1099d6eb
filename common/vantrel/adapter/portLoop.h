// Running an action on every port, under a banner, and making one status of the results.
#pragma once

#include "core/appTrace.h"

#include <functional>

struct Port;

enum class Combine { Sum, Last, FirstFailure, LastFailure };

struct PortLoop {
    Format banner;            // takes the 1-based port index; may be empty
    bool spaced = false;      // an empty line before and after the banner
    bool claims = false;      // the banner says that the action was done, so a port not reached gets none
    bool makeCurrent = false; // each port becomes the current one in its turn
    Combine combine = Combine::Sum;
    Status failure = CLI_ERR_NONE; // when given, it replaces any combined status but 0
};

// For what is done once a card: runs the action with the instance of the first port of every adapter. An adapter that
// could not be read, or whose first port is not available, is named on a line of its own and counts as `skipped`. The
// statuses are combined as the rule says.
Status forEachCard(Combine rule, Status skipped, const std::function<Status(int)>& action);

// Why an adapter has no port to act or report through: it could not be read, it lies after one that could not be
// read, or its first port could not be read or is not available.
enum class PassedOver { Unread, Unnumbered, FirstPortUnread, FirstPortUnavailable };

// For an adapter whose first port findPort does not find.
PassedOver whyPassedOver(std::uint32_t adapterIndex);

// The line that names an adapter passed over, with the reason.
void reportPassedOverCard(std::uint32_t adapterIndex);

void printBanner(const PortLoop& loop, int instance);

// The action gets the instance, and may reload the port model. Without ports the result is 0. A port that could not be
// read gets its banner and a line that says so in place of the action, and counts as failed; so do the ports without
// number, with one line for all of them.
Status forEachPort(const PortLoop& loop, const std::function<Status(int)>& action);

// The form of the displays: without a current port it reports that there are no ports. A current port that could not
// be read among others that can is no reason to show none.
Status displayEachPort(const PortLoop& loop, const std::function<Status(int)>& display);

// The checks that open the display of one port: 113 for an instance that does not exist, then the report that there
// are no ports when none is the current one.
Status displayOnePort(int instance, const std::function<Status(const Port&)>& display);
