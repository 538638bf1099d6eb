// The state of the OEM update mode. Its quiet and debug flags are in core/modes.h.
#pragma once

#include <cstdint>

// The ports that "-i" or "-ai" chose.
struct Selection {
    enum class Kind { Nothing, OnePort, AllPorts, Subsystem };

    Kind kind = Kind::Nothing;
    int instance = -1;       // of the one port; findPort finds none for the other kinds
    std::uint16_t ssvid = 0; // this pair names the subsystem
    std::uint16_t ssdid = 0;

    bool spansCards() const { return kind == Kind::AllPorts || kind == Kind::Subsystem; }
};

struct RztoolGlobals {
    // The board configuration touches no card. This alone outlasts a command line.
    bool inventory_only = false;

    Selection selection;
    bool interface_switch = false;    // "-i" is somewhere among the words
    bool interface_processed = false; // and has been reached

    // The operation is only announced.
    bool fake_flash = false; // update and validation
    bool fake_boardcfg = false;
    bool fake_boardcfg_repair = false;
};

inline RztoolGlobals& rztool_get_globals()
{
    static RztoolGlobals globals;
    return globals;
}
