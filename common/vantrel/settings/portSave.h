// One run of the ordered apply, as its steps see it.
#pragma once

#include "vantrel/settings/portSupport.h"

struct PortSave {
    int instance = 0;
    CNAParamSupportInfo support{};
    bool saveAll = false; // unchanged settings are written too

    Status rct = CLI_ERR_NONE; // the sum of the failures
    int savedCnt = 0;          // the settings written
    int cnt_v2 = 0;            // the writes that take effect only through the activation
    bool rebootRequired = false;
    bool frameSizeHeldBack = false; // by the rule for teams, with no user to agree to it

    // Whether everything that was to be saved was saved.
    bool complete() const { return rct == CLI_ERR_NONE && !frameSizeHeldBack; }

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
