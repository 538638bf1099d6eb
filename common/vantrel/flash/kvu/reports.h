// The two documents of the KVU tool mode, each with an entry for every PCI function that it concerns.
#pragma once

#include "vantrel/flash/kvu/deviceTable.h"
#include "vantrel/flash/reportOutput.h"

struct KvuRequest {
    DeviceTable table;
    std::string firmwareFile;       // may be empty for an inventory
    std::optional<CNA_MACADDR> mac; // only the adapter with this physical address is updated
    bool comments = false;
    bool discoverAll = false; // the inventory does not keep to the table
};

// Both reports list what could be read. They answer 102 when the library lists an adapter that could not be read, so
// that an incomplete report is never taken for a complete one.
Status xmltool_inventory_report(ReportOutput& out, const KvuRequest& request);

// Flashes and resets every adapter of the K5 generation to which the table gives the firmware file's version.
// A failure does not stop the others; the first one is the answer.
Status xmltool_execution_report(ReportOutput& out, const KvuRequest& request);
