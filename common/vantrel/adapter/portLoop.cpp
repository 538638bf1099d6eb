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

void reportSkippedCard(std::uint32_t adapterIndex)
{
    const AdapterProperties& card = pglob.padapters[adapterIndex].adapter;
    print("=== Skipping CNA %s (Serial Number: %s): its first port is not available ===\n", card.Model,
          card.SerialNumber);
}

void reportUnnumberedCard(std::uint32_t adapterIndex)
{
    const AdapterProperties& card = pglob.padapters[adapterIndex].adapter;
    print(
        "=== Skipping CNA %s (Serial Number: %s): its ports have no number, as an adapter before it could not be read "
        "===\n",
        card.Model, card.SerialNumber);
}

void reportUnreadCard(std::uint32_t adapterIndex)
{
    print("=== Skipping %lld. CNA: it could not be read ===\n", adapterIndex + 1);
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
        reportPassedOverCard(adapter);
        result = combine(rule, result, skipped);
    }
    return result;
}

PassedOver whyPassedOver(std::uint32_t adapterIndex)
{
    const std::vector<PortRecord>& ports = pglob.padapters[adapterIndex].pportentry;
    if (ports.empty())
        return PassedOver::Unread;
    if (isUnnumberedAdapter(adapterIndex))
        return PassedOver::Unnumbered;
    return isUnreadPort(ports.front()) ? PassedOver::FirstPortUnread : PassedOver::FirstPortUnavailable;
}

void reportPassedOverCard(std::uint32_t adapterIndex)
{
    switch (whyPassedOver(adapterIndex)) {
    case PassedOver::Unread:
        reportUnreadCard(adapterIndex);
        return;
    case PassedOver::Unnumbered:
        reportUnnumberedCard(adapterIndex);
        return;
    case PassedOver::FirstPortUnread:
    case PassedOver::FirstPortUnavailable:
        reportSkippedCard(adapterIndex);
        return;
    }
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
        const bool unread = isUnreadInstance(instance);
        if (loop.makeCurrent && !unread)
            pglob.currentInstance = instance;
        printBanner(loop, instance);
        result = combine(loop.combine, result, unread ? reportUnreadInstance(instance) : action(instance));
    }
    // Whatever lies after an adapter that could not be read is not reached, and that is no success either.
    if (const Status unnumbered = reportUnnumberedPorts(); unnumbered != CLI_ERR_NONE)
        result = combine(loop.combine, result, unnumbered);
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
        return refuseMissingPort(instance);
    return hasCurrentPort() ? display(*port) : reportNoPorts();
}
