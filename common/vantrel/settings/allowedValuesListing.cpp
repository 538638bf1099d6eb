// The listing of what may be typed for each parameter.
#include "vantrel/settings/allowedValues.h"
#include "vantrel/settings/portSettings.h"

#include <algorithm>

namespace {

struct ListedParameter {
    PortParamId id;
    std::string_view fixedText; // of an interface property
};

constexpr std::string_view kBothWays = "(0 - Disabled, 1 - Rx and Tx Enabled)";
constexpr std::string_view kEachWay = "(0 - Disabled, 1 - Rx and Tx Enabled, 2 - Rx Enabled, 3 - Tx Enabled)";
constexpr std::string_view kEnabled = "(0 - Disabled, 1 - Enabled)";

constexpr ListedParameter kListed[] = {
    {PORTPARAM_CHECKSUM_OFFLOAD},
    {PORTPARAM_IPV4_CHECKSUM},
    {PORTPARAM_IPV4_TCP_CHECKSUM},
    {PORTPARAM_IPV6_TCP_CHECKSUM},
    {PORTPARAM_IPV4_UDP_CHECKSUM},
    {PORTPARAM_IPV6_UDP_CHECKSUM},
    {PORTPARAM_LSO},
    {PORTPARAM_LSO_IPV4_V1},
    {PORTPARAM_LSO_IPV4_V2},
    {PORTPARAM_LSO_IPV6_V2},
    {PORTPARAM_RSS},
    {PORTPARAM_HEADER_DATA_SPLIT},
    {PORTPARAM_FRAME_SIZE},
    {PORTPARAM_JUMBO_FRAMES},
    {PORTPARAM_JUMBO_FRAMES_RX},
    {PORTPARAM_JUMBO_FRAMES_TX},
    {PORTPARAM_WAKE_ON_LAN},
    {PORTPARAM_VLAN_ID},
    {PORTPARAM_CHIMNEY_MODE},
    {PORTPARAM_LRO},
    {PORTPARAM_PRIORITY_TAGGING},
    {PORTPARAM_FLOW_CONTROL},
    {PORTPARAM_VLAN_TAGGING},
    {PORTPARAM_RSS_RING_COUNT},
    {PORTPARAM_HEALTH_MONITORING},
    {PORTPARAM_MAX_JUMBO_BUFFERS},
    {PORTPARAM_MAX_OFFLOAD_CONNECTIONS},
    {PORTPARAM_RECEIVE_BUFFERS},
    {PORTPARAM_TRANSMIT_BUFFERS},
    {PORTPARAM_PORT_OPTIMIZE},
    {PORTPARAM_TCP_CONNECTION_OFFLOAD_IPV4},
    {PORTPARAM_COMPLETION_QUEUE_SIZE},
    {PORTPARAM_INTERRUPT_MODERATION},
    {PORTPARAM_IFP_JUMBO_PACKET_SIZE},
    {PORTPARAM_IFP_LSO_IPV4_V1, kBothWays},
    {PORTPARAM_IFP_LSO_IPV4_V2, kBothWays},
    {PORTPARAM_IFP_LSO_IPV6_V2, kEnabled},
    {PORTPARAM_IFP_CHECKSUM_OFFLOAD_IPV4, kEachWay},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV4, kEachWay},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV4, kEachWay},
    {PORTPARAM_IFP_UDP_CHECKSUM_OFFLOAD_IPV6, kEachWay},
    {PORTPARAM_IFP_TCP_CHECKSUM_OFFLOAD_IPV6, kEachWay},
    {PORTPARAM_IFP_LARGE_RECV_OFFLOAD, kEnabled},
    {PORTPARAM_IFP_RSS, kEnabled},
};

void printAllowed(PortParamId id, std::string_view text)
{
    print("%s : %s\n", PortParam[id].name, text);
}

// Both forms of the frame size are listed for every family.
bool isListed(const PortSetting& setting, const Port& port)
{
    return setting.capability.writable(supportOf(port)) &&
           (setting.offered != Offered::ExceptOnWindows2012 || setting.isOfferedOn(port.instance));
}

void listSetting(const PortSetting& setting, const Port& port, bool verbose)
{
    if (!isListed(setting, port)) {
        printAt(verbose ? TraceLevel::User : TraceLevel::Debug, "Parameter %s not supported for the selected port\n",
                setting.name);
    } else if (setting.id == PORTPARAM_WAKE_ON_LAN) {
        printAllowed(setting.id, wakeOnLanHint());
    } else if (setting.kind.options == nullptr) {
        printAllowed(setting.id, conf_get_allowed_values_hint(port.instance, setting.id));
    } else {
        if (setting.id == PORTPARAM_PORT_OPTIMIZE)
            print("%s", setting.kind.options());
        printAllowed(setting.id, setting.kind.options());
    }
}

void listJumboPacketSize(const Port& port)
{
    const PortParamId model = nicadapter_isK5GenPort(port.instance) ? PORTPARAM_FRAME_SIZE : PORTPARAM_JUMBO_FRAMES;
    if (portSetting(model).capability.writable(supportOf(port)))
        printAllowed(PORTPARAM_IFP_JUMBO_PACKET_SIZE, conf_get_allowed_values_hint(port.instance, model));
}

void list(const ListedParameter& parameter, const Port& port, bool verbose)
{
    if (!parameter.fixedText.empty())
        printAllowed(parameter.id, parameter.fixedText);
    else if (parameter.id == PORTPARAM_IFP_JUMBO_PACKET_SIZE)
        listJumboPacketSize(port);
    else
        listSetting(portSetting(parameter.id), port, verbose);
}

} // namespace

Status disp_allowedPortConfigurationValues(int instance, std::string_view name)
{
    if (const Status status = checkPortInstance(instance, NoPortNotice::Trace); status != CLI_ERR_NONE)
        return status;

    const auto parameter =
        std::ranges::find(kListed, name, [](const ListedParameter& listed) { return PortParam[listed.id].name; });
    if (parameter != std::end(kListed))
        list(*parameter, *findPort(instance), true);
    else
        print("Configuration Parameter %s is Invalid for port %d\n", name, instance + 1);
    return CLI_ERR_NONE;
}

Status disp_allowedConfigurationValuesForAllPorts(int instance)
{
    if (const Status status = checkPortInstance(instance, NoPortNotice::Trace); status != CLI_ERR_NONE)
        return status;

    constexpr std::size_t kRuleLength = 63;
    print("\n");
    print("=== Allowed value(s) of Configuration Parameter(s) for %lld. CNA Port Index ===\n", instance + 1);
    print("%s\n", std::string(kRuleLength, '-'));
    for (const ListedParameter& parameter : kListed)
        if (parameter.id != PORTPARAM_JUMBO_FRAMES)
            list(parameter, *findPort(instance), false);
    return CLI_ERR_NONE;
}
