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

// The line of a parameter whose values come from the adapter, or the warning that they could not be read.
Status printAdaptersValues(PortParamId listed, const Port& port, PortParamId model)
{
    std::string hint;
    const LibraryStatus status = conf_read_allowed_values_hint(port.instance, model, hint);
    if (status != CLI_ERR_NONE) {
        printUnreadAllowedValues(PortParam[listed].name, status);
        return status;
    }
    printAllowed(listed, hint);
    return CLI_ERR_NONE;
}

// Both forms of the frame size are listed for every family.
bool isListed(const PortSetting& setting, const Port& port, const CNAParamSupportInfo& support)
{
    return setting.capability.writable(support) &&
           (setting.offered != Offered::ExceptOnWindows2012 || setting.isOfferedOn(port.instance));
}

Status listSetting(const PortSetting& setting, const Port& port, const CNAParamSupportInfo& support, bool verbose)
{
    if (!isListed(setting, port, support)) {
        printAt(verbose ? TraceLevel::User : TraceLevel::Debug, "Parameter %s not supported for the selected port\n",
                setting.name);
    } else if (setting.id == PORTPARAM_WAKE_ON_LAN) {
        printAllowed(setting.id, wakeOnLanHint());
    } else if (setting.kind.options == nullptr) {
        return printAdaptersValues(setting.id, port, setting.id);
    } else {
        if (setting.id == PORTPARAM_PORT_OPTIMIZE)
            print("%s", setting.kind.options());
        printAllowed(setting.id, setting.kind.options());
    }
    return CLI_ERR_NONE;
}

Status listJumboPacketSize(const Port& port, const CNAParamSupportInfo& support)
{
    const PortParamId model = nicadapter_isK5GenPort(port.instance) ? PORTPARAM_FRAME_SIZE : PORTPARAM_JUMBO_FRAMES;
    if (!portSetting(model).capability.writable(support))
        return CLI_ERR_NONE;
    return printAdaptersValues(PORTPARAM_IFP_JUMBO_PACKET_SIZE, port, model);
}

// 0, or the status of the support read where the parameter depends on masks that could not be read.
Status list(const ListedParameter& parameter, const Port& port, const SupportRead& support, bool verbose)
{
    if (!parameter.fixedText.empty()) {
        printAllowed(parameter.id, parameter.fixedText);
    } else if (!support.known()) {
        printUnreadSupport(verbose ? TraceLevel::User : TraceLevel::Debug, PortParam[parameter.id].name,
                           "the selected port", support.status);
        return support.status;
    } else if (parameter.id == PORTPARAM_IFP_JUMBO_PACKET_SIZE) {
        return listJumboPacketSize(port, support.masks);
    } else {
        return listSetting(portSetting(parameter.id), port, support.masks, verbose);
    }
    return CLI_ERR_NONE;
}

} // namespace

Status disp_allowedPortConfigurationValues(int instance, std::string_view name)
{
    if (const Status status = checkPortInstance(instance, NoPortNotice::Trace); status != CLI_ERR_NONE)
        return status;

    const auto parameter =
        std::ranges::find(kListed, name, [](const ListedParameter& listed) { return PortParam[listed.id].name; });
    if (parameter == std::end(kListed)) {
        print("Configuration Parameter %s is Invalid for port %d\n", name, instance + 1);
        return CLI_ERR_NONE;
    }
    // A parameter with a fixed text is listed without asking the port.
    const Port port = *findPort(instance);
    return list(*parameter, port, parameter->fixedText.empty() ? supportOf(port) : SupportRead{}, true);
}

Status disp_allowedConfigurationValuesForAllPorts(int instance)
{
    if (const Status status = checkPortInstance(instance, NoPortNotice::Trace); status != CLI_ERR_NONE)
        return status;

    constexpr std::size_t kRuleLength = 63;
    print("\n");
    print("=== Allowed value(s) of Configuration Parameter(s) for %lld. CNA Port Index ===\n", instance + 1);
    print("%s\n", std::string(kRuleLength, '-'));
    const Port port = *findPort(instance);
    const SupportRead support = supportOf(port);
    Status listed = CLI_ERR_NONE;
    for (const ListedParameter& parameter : kListed)
        if (parameter.id != PORTPARAM_JUMBO_FRAMES)
            listed = firstFailure(listed, list(parameter, port, support, false));
    // Without the masks the list leaves out what the port may well take.
    if (!support.known())
        printWarning("Unable to tell which parameters can be set on this port (%s); they are not listed.\n",
                     support.status.reason());
    return firstFailure(static_cast<Status>(support.status), listed);
}
