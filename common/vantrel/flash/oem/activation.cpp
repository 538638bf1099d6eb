#include "vantrel/flash/oem/activation.h"

#include "vantrel/adapter/nicAdapter.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/cardReset.h"

#include <algorithm>

namespace {

// The instance of the adapter's first port. An adapter whose first port is disabled is passed over, and so are the
// first `twinsBefore` cards with this serial number: cards that report none all share the empty one.
std::optional<int> findCard(std::string_view serial, std::ptrdiff_t twinsBefore)
{
    for (const Port& port : allPorts()) {
        if (port.row.port_index != 0)
            continue;
        trace("Comparing serial numbers: adapter=%s vs. user=%s\n", port.adapter.adapter.SerialNumber, serial);
        if (equalsIgnoreCase(textOf(port.adapter.adapter.SerialNumber), serial) && twinsBefore-- == 0)
            return port.instance;
    }
    return std::nullopt;
}

// The card may be one that could not be read, or one without a port to reset it through because its first port, or an
// adapter before it, could not be read.
bool mayBeUnread(std::string_view serial)
{
    for (std::uint32_t index = 0; index < pglob.padapters.size(); ++index) {
        const AdapterRecord& adapter = pglob.padapters[index];
        if (adapter.pportentry.empty())
            return true;
        if (equalsIgnoreCase(textOf(adapter.adapter.SerialNumber), serial) &&
            (isUnnumberedAdapter(index) || isUnreadPort(adapter.pportentry.front())))
            return true;
    }
    return false;
}

Status activateCard(std::string_view serial, std::ptrdiff_t twinsBefore)
{
    const std::optional<int> instance = findCard(serial, twinsBefore);
    if (!instance && mayBeUnread(serial)) {
        print("Unable to find the adapter with Serial Number %s: an adapter of the host could not be read.\n", serial);
        return CLI_ERR_CLI_RESET_ERROR;
    }
    if (!instance) {
        print("No Adapter found with Serial Number: %s\n", serial);
        return CLI_ERR_CLI_INV;
    }
    const Port port = *findPort(*instance);
    ResetRefusal refusal{};
    const Status check = checkCardReset(port, refusal);
    if (check == CLI_ERR_NONE && refusal == ResetRefusal::NotSupported) {
        print("Adapter with serial number %s does not support reset.\n", serial);
        return CLI_ERR_NONE;
    }
    if (check == CLI_ERR_NONE && refusal == ResetRefusal::SwitchedOff) {
        printResetRefusal(refusal);
        return CLI_ERR_NONE;
    }

    // A card that the host boots from, or one that did not tell, is not reset, and that is a failed activation.
    Status status = CLI_ERR_CLI_RESET_ERROR;
    if (check == CLI_ERR_NONE && refusal == ResetRefusal::None) {
        print("About to reset card with serial number: %s\n", serial);
        status = resetChip(port);
    } else if (check == CLI_ERR_NONE) {
        printResetRefusal(refusal);
    }
    if (status == CLI_ERR_NONE)
        print("Successful reset for card with serial number: %s\n", serial);
    else
        print("Failed to reset card with serial number: %s\n", serial);
    return status;
}

} // namespace

Status rztool_main_activate_one_adapter(const std::string& serial)
{
    return activateCard(serial, 0);
}

Status rztool_main_activate_all_adapters()
{
    // Copies, because each reset may reload the port model.
    std::vector<std::string> serials;
    Status status = CLI_ERR_NONE;
    for (std::uint32_t index = 0; index < pglob.padapters.size(); ++index) {
        const AdapterRecord& adapter = pglob.padapters[index];
        if (!adapter.pportentry.empty() && !isUnnumberedAdapter(index)) {
            serials.emplace_back(textOf(adapter.adapter.SerialNumber));
            continue;
        }
        reportPassedOverCard(index);
        status = CLI_ERR_CLI_RESET_ERROR;
    }
    if (serials.empty())
        print("No adapter was found to do reset.\n");

    for (auto serial = serials.begin(); serial != serials.end(); ++serial) {
        const auto isTwin = [&](std::string_view other) { return equalsIgnoreCase(other, *serial); };
        status = firstFailure(status, activateCard(*serial, std::count_if(serials.begin(), serial, isTwin)));
    }
    if (status == CLI_ERR_NONE)
        return CLI_ERR_NONE;
    print("One or more adapters failed to be reset.\n");
    return CLI_ERR_CLI_RESET_ERROR;
}
