// One run of the ordered apply, as its steps see it.
#pragma once

#include "vantrel/settings/portSupport.h"

#include <vector>

struct PortSave {
    int instance = 0;
    CNAParamSupportInfo support{};
    bool saveAll = false; // unchanged settings are written too

    Status rct = CLI_ERR_NONE; // the sum of the failures
    int savedCnt = 0;          // the settings written
    int cnt_v2 = 0;            // the writes that take effect only through the activation
    bool rebootRequired = false;
    bool frameSizeHeldBack = false; // by the rule for teams, with no user to agree to it
    bool writeSkipped = false;      // a changed setting that the port's masks, read for this save, do not let through
    std::vector<int> otherMembers;  // the other ports of the team that took the frame size, which await activation

    // Whether everything that was to be saved was saved.
    bool complete() const { return rct == CLI_ERR_NONE && !frameSizeHeldBack && !writeSkipped; }

    // Whether a setting is to be written: what the masks refuse is still due when it was changed, and then not saved.
    bool isDue(bool writable, bool changed)
    {
        if (!writable && changed)
            writeSkipped = true;
        return writable && (saveAll || changed);
    }

    // Adds the status of a call, and tells whether it succeeded. "Reboot required" is a success.
    bool succeeded(Status status)
    {
        if (status == CLI_ERR_PMX_REBOOT_REQUIRED)
            rebootRequired = true;
        else
            rct += status;
        return status == CLI_ERR_NONE || status == CLI_ERR_PMX_REBOOT_REQUIRED;
    }
};

// The step for the two settings that teams and VLANs depend on.
void saveFrameSizeAndAddress(PortSave& save);
