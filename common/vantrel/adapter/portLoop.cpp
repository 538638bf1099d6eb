#include "vantrel/adapter/portLoop.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/support/appReturn.h"

#include <vector>

namespace {

Status combine(Combine rule, Status earlier, Status latest)
{
    if (rule == Combine::Sum)
        return earlier + latest;
    if (rule == Combine::LastFailure)
        return latest != CLI_ERR_NONE ? latest : earlier;
    return rule == Combine::Last ? latest : firstFailure(earlier, latest);
}

// Makes one status of the results. A sum has the number of some other status, so its parts are kept to describe it.
struct Combined {
    Combine rule;
    std::string_view unit; // what failed: "ports" or "cards"
    Status result = CLI_ERR_NONE;
    std::vector<Status> failures;

    void add(Status status)
    {
        result = combine(rule, result, status);
        if (status != CLI_ERR_NONE)
            failures.push_back(status);
    }

    Status finish() const
    {
        if (rule == Combine::Sum)
            noteStatusSum(failures, unit);
        return result;
    }
};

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
    Combined result{.rule = rule, .unit = "cards"};
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        if (const std::optional<Port> port = findPort(nicadapter_findInstanceByAdapterPort(adapter, 0))) {
            result.add(action(port->instance));
            continue;
        }
        reportPassedOverCard(adapter);
        result.add(skipped);
    }
    return result.finish();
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
    // The displays of single ports want a current port. One that the user chose and that could not be read lends its
    // place to each port in turn, and is the current one again afterwards.
    const std::optional<int> chosenUnread =
        currentPortUnreadAmongOthers() ? std::optional{pglob.currentInstance} : std::nullopt;
    Combined combined{.rule = loop.combine, .unit = "ports"};
    Status unreached = CLI_ERR_NONE;
    for (int instance = 0; instance < activePortCount(); ++instance) {
        const bool unread = isUnreadInstance(instance);
        if ((loop.makeCurrent || chosenUnread) && !unread)
            pglob.currentInstance = instance;
        if (!unread || !loop.claims)
            printBanner(loop, instance);
        const Status status = unread ? reportUnreadInstance(instance) : action(instance);
        if (unread)
            unreached = status;
        combined.add(status);
    }
    if (chosenUnread)
        pglob.currentInstance = *chosenUnread;
    // Whatever lies after an adapter that could not be read is not reached, and that is no success either.
    if (const Status unnumbered = reportUnnumberedPorts(); unnumbered != CLI_ERR_NONE) {
        unreached = unnumbered;
        combined.add(unnumbered);
    }
    // Where the last port's status is the answer, a port that was not reached before it still fails the whole.
    const Status summed = combined.finish();
    const Status result = summed != CLI_ERR_NONE ? summed : unreached;
    return result != CLI_ERR_NONE ? firstFailure(loop.failure, result) : CLI_ERR_NONE;
}

Status displayEachPort(const PortLoop& loop, const std::function<Status(int)>& display)
{
    return hasCurrentPort() || currentPortUnreadAmongOthers() ? forEachPort(loop, display) : reportNoPorts();
}

Status displayOnePort(int instance, const std::function<Status(const Port&)>& display)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return refuseMissingPort(instance);
    return hasCurrentPort() ? display(*port) : reportNoPorts();
}
