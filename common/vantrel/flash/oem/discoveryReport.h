// The OEM report: every adapter with what an image would do to it, or, after a batch update, with what became of it.
#pragma once

#include "vantrel/flash/oem/updateInput.h"
#include "vantrel/flash/reportOutput.h"

struct ReportRequest {
    std::string imageFile;
    std::optional<std::string> reportFile; // takes the place of standard output
    ReportForm form = ReportForm::Normal;
    bool no_update = false; // an update is reported as if it had been done, and nothing is flashed
};

// All of these answer CLI_ERR_CLI_FLASH_UPDATE_ERROR when the action of any device is "error", and otherwise
// CLI_ERR_CLI_INVFILE when the report file cannot be written.

// A report file that does not open ends the command, and nothing is written.
Status rztool_main_discovery(const ReportRequest& request);

// Flashes the adapters that the input file marks. Without a report file no report is written.
Status rztool_main_update(const ReportRequest& request, const std::string& inputFile);
