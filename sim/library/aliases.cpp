// The names that users give to adapters, ports and MAC addresses.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

using namespace sim;

namespace {

CNA_STATUS storeAlias(const Node& node, std::string_view key, const char* alias)
{
    if (std::string_view(alias).size() >= CNA_ALIAS_SIZE)
        return CNA_STATUS_OUT_OF_RANGE;
    node.set(key, alias);
    return CNA_STATUS_SUCCESS;
}

// Runs `use` with the port that has the address, and the key of that address's alias.
template <typename Use>
CNA_STATUS withMacAlias(const Adapter& adapter, uint32_t macKind, const CNA_MACADDR& address, Use use)
{
    if (macKind != CNA_MAC_PHYSICAL && macKind != CNA_MAC_ACTIVE)
        return CNA_STATUS_INVALID_PARAM;
    const bool physical = macKind == CNA_MAC_PHYSICAL;
    for (uint32_t index = 0, count = adapter.portCount(); index < count; ++index) {
        const Port port(adapter, index);
        if (sameMac(address, physical ? port.physicalMac() : activeMac(port)))
            return use(port, physical ? "physicalMacAlias" : "activeMacAlias");
    }
    return CNA_STATUS_NOT_FOUND;
}

} // namespace

CNA_STATUS cnaGetAdapterAlias(CNA_ADAPTER_HANDLE handle, char* alias, uint32_t size)
{
    return Call(__func__).needs(alias).onAdapter(
        handle, [&](const Adapter& adapter) { return copyText(alias, size, adapter.get("alias", "")); });
}

CNA_STATUS cnaSetAdapterAlias(CNA_ADAPTER_HANDLE handle, const char* alias)
{
    return Call(__func__).withText("alias", alias).needs(alias).onAdapter(handle, [&](const Adapter& adapter) {
        return storeAlias(adapter, "alias", alias);
    });
}

CNA_STATUS cnaSetPortAlias(CNA_PORT_HANDLE handle, const char* alias)
{
    return Call(__func__).withText("alias", alias).needs(alias).onPort(handle, [&](const Port& port) {
        return storeAlias(port, "alias", alias);
    });
}

CNA_STATUS cnaGetAliasByMACAddr(CNA_ADAPTER_HANDLE handle, uint32_t macKind, CNA_MACADDR address, char* alias,
                                uint32_t size)
{
    const auto read = [&](const Port& port, const char* key) { return copyText(alias, size, port.get(key, "")); };
    return Call(__func__)
        .with("kind", macKind)
        .with("mac", macText(address))
        .needs(alias)
        .onAdapter(handle, [&](const Adapter& adapter) { return withMacAlias(adapter, macKind, address, read); });
}

CNA_STATUS cnaSetAliasByMACAddr(CNA_ADAPTER_HANDLE handle, uint32_t macKind, CNA_MACADDR address, const char* alias)
{
    const auto write = [&](const Port& port, const char* key) { return storeAlias(port, key, alias); };
    return Call(__func__)
        .with("kind", macKind)
        .with("mac", macText(address))
        .withText("alias", alias)
        .needs(alias)
        .onAdapter(handle, [&](const Adapter& adapter) { return withMacAlias(adapter, macKind, address, write); });
}
