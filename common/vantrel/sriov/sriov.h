// A parsed SR-IOV command, and running it over the adapters and ports that it names.
#pragma once

#include "vantrel/sriov/vfSettings.h"

enum class SriovTarget { All, PortIndex, Mac, Serial };

enum class SriovAction {
    Overview,
    SetCounts,
    Ranges,
    PfInfo,
    VfInfo,
    VfList,
    VfSet,
    VpList,
    VpInfo,
    QueueInfo,
};

struct SriovUserInput {
    SriovTarget target_kind = SriovTarget::All;
    bool allall = false;   // also the adapters that have no SR-IOV
    int cna_port_inst = 0; // as typed, from 1
    CNA_MACADDR mac{};
    std::string serial;

    std::optional<int> item; // the virtual function, virtual port or queue, from 1; nothing for all of them
    SriovAction action = SriovAction::Overview;
    bool list_ports = false;
    VfCounts vf_counts{};
    VfSetting set_code = VfSetting::VlanId;
    VfValues vfset;
};

// Filled by a command's validator for its handler.
inline SriovUserInput sriov_user_input;

// Runs that command: 195 when its action failed anywhere, 100 when no adapter was found.
Status nicsriov_get_user_input();
