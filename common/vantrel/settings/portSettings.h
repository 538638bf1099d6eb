// One description of each setting of a port. The command line, the editors, the listing of allowed values and the
// display all work from it.
#pragma once

#include "vantrel/settings/portParams.h"
#include "vantrel/settings/portSupport.h"
#include "vantrel/settings/valueKinds.h"

// A setting's place in the port record.
struct SettingField {
    SettingValue (*read)(const PortRecord& record);
    void (*write)(PortRecord& record, SettingValue value);
};

// Where a setting exists at all, whatever the support masks say.
enum class Offered { Everywhere, Nowhere, WithJumboSwitches, WithFrameSize, ExceptOnWindows2012 };

struct PortSetting {
    PortParamId id;
    std::string_view name;
    std::string_view label;
    const ValueKind& kind;
    SettingField field;
    Capability capability;
    Offered offered = Offered::Everywhere;
    std::string_view keyword;
    std::string_view handlerName; // for the trace, where it is not the name

    bool isOfferedOn(int instance) const;
    std::string textIn(const PortRecord& record) const { return kind.show(field.read(record)); }
};

struct SettingGroup {
    std::uint32_t group;
    std::span<const PortSetting> settings;
};

std::span<const SettingGroup> settingGroups();

// Throws for a row that is no setting: an alias, a diagnostic word, or a row of an interface or a team.
const PortSetting& portSetting(std::uint32_t id);

// What both the display and the editor begin with; each has its own order for the rest.
constexpr PortParamId kLeadingSettings[] = {
    PORTPARAM_CHECKSUM_OFFLOAD,
    PORTPARAM_IPV4_CHECKSUM,
    PORTPARAM_IPV4_TCP_CHECKSUM,
    PORTPARAM_IPV6_TCP_CHECKSUM,
    PORTPARAM_IPV4_UDP_CHECKSUM,
    PORTPARAM_IPV6_UDP_CHECKSUM,
    PORTPARAM_LSO,
    PORTPARAM_LSO_IPV4_V1,
    PORTPARAM_LSO_IPV4_V2,
    PORTPARAM_LSO_IPV6_V2,
    PORTPARAM_RSS,
    PORTPARAM_HEADER_DATA_SPLIT,
    PORTPARAM_JUMBO_FRAMES,
    PORTPARAM_JUMBO_FRAMES_RX,
    PORTPARAM_JUMBO_FRAMES_TX,
    PORTPARAM_FRAME_SIZE,
    PORTPARAM_LOCAL_ADMIN_ADDRESS,
};
