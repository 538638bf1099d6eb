// The diagnostic tool's options, and the state of a run that they share.
#pragma once

#include "core/status.h"

#include <string>
#include <string_view>
#include <vector>

struct MvdiagState {
    struct Selection {
        std::string interfaceName; // the interface's description; empty until one is chosen
        int instance = -1;
    };

    std::vector<std::string> words;
    Selection selected;
    int loopCount = 1;
    std::vector<std::string> suppressed; // the short forms of the excluded tests
};

inline MvdiagState mvdiag_state;

struct MvdiagOption {
    enum class Role {
        Setting,     // takes a value
        Exclusion,   // leaves a test out of the groups
        Information, // ends the run
        AllPorts,    // needs no interface
        Group,
        DefaultTest,
        OtherTest,
    };

    // What the current port has to offer for the option to be of use.
    enum class Needs { Nothing, InternalLoopback, ExternalLoopback, AnyLoopback };

    std::string_view shortForm;
    std::string_view longForm;
    Role role;
    std::string_view title; // in the tool's messages
    std::string_view usage; // in its help
    Needs needs = Needs::Nothing;
    Status (*set)(std::string_view value) = nullptr; // of a setting
    Status (*action)() = nullptr;
};

// By either form, in exactly its letter case. Null when there is none.
const MvdiagOption* mvdiag_find_option(std::string_view word);

// Runs the option's action between the lines that announce it and give its outcome.
Status mvdiag_run_test(const MvdiagOption& option);

Status mvdiag_action_help();
