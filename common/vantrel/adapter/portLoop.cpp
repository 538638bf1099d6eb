#include "vantrel/adapter/portLoop.h"

#include "vantrel/adapter/nicAdapter.h"

namespace {

Status combine(Combine rule, Status earlier, Status latest)
{
    if (rule == Combine::Sum)
        return earlier + latest;
    if (rule == Combine::LastFailure)
        return latest != CLI_ERR_NONE ? latest : earlier;
    return rule == Combine::Last ? latest : firstFailure(earlier, latest);
}

} // namespace

Status forEachCard(Combine rule, Status skipped, const std::function<Status(int)>& action)
{
    Status result = CLI_ERR_NONE;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        if (const std::optional<Port> port = findPort(nicadapter_findInstanceByAdapterPort(adapter, 0))) {
            result = combine(rule, result, action(port->instance));
            continue;
        }
        if (pglob.padapters[adapter].pportentry.empty())
            reportUnreadCard(adapter);
        else
            reportSkippedCard(adapter);
        result = combine(rule, result, skipped);
    }
    return result;
}

void reportSkippedCard(std::uint32_t adapterIndex)
{
    const AdapterProperties& card = pglob.padapters[adapterIndex].adapter;
    print("=== Skipping CNA %s (Serial Number: %s): its first port is not available ===\n", card.Model,
          card.SerialNumber);
}

void reportUnreadCard(std::uint32_t adapterIndex)
{
    print("=== Skipping %lld. CNA: it could not be read ===\n", adapterIndex + 1);
}

void printBanner(const PortLoop& loop, int instance)
{
    if (*loop.banner.text == '\0')
        return;
    if (loop.spaced)
        print("\n");
    print(loop.banner, instance + 1);
    if (loop.spaced)
        print("\n");
}

Status forEachPort(const PortLoop& loop, const std::function<Status(int)>& action)
{
    Status result = CLI_ERR_NONE;
    for (int instance = 0; instance < activePortCount(); ++instance) {
        if (loop.makeCurrent)
            pglob.currentInstance = instance;
        printBanner(loop, instance);
        result = combine(loop.combine, result, action(instance));
    }
    return result != CLI_ERR_NONE ? firstFailure(loop.failure, result) : CLI_ERR_NONE;
}

Status displayEachPort(const PortLoop& loop, const std::function<Status(int)>& display)
{
    return hasCurrentPort() ? forEachPort(loop, display) : reportNoPorts();
}

Status displayOnePort(int instance, const std::function<Status(const Port&)>& display)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    return hasCurrentPort() ? display(*port) : reportNoPorts();
}
