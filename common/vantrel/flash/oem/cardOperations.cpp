#include "vantrel/flash/oem/cardOperations.h"

#include "vantrel/adapter/cnaFlash.h"
#include "vantrel/adapter/portLoop.h"
#include "vantrel/flash/imageUpdate.h"
#include "vantrel/flash/imageValidation.h"
#include "vantrel/flash/oem/interfaceDisplay.h"
#include "vantrel/flash/oem/selection.h"
#include "vantrel/flash/oem/state.h"

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::size_t kRuleLength = 55;

// Every format takes the indent first; those of the counts take the count too.
struct SummaryTexts {
    Format head;
    Format processed;
    Format succeeded;
    Format failed;
    Format skipped;
    Format success;
    Format failure;
};

struct CardOperation {
    LibraryStatus (*run)(const Port&, const std::string& file);
    bool RztoolGlobals::*fake;
    Format announcement; // these four take the indent
    Format faked;
    Format success;
    Format skipped;
    Format failure;               // the indent, and the status's description unless it is a board operation
    bool onBoard = false;         // a board operation
    bool quiet = false;           // the announcement goes to the trace only
    bool noCardNamesFile = false; // when no card was processed; otherwise the subsystem ids are named
    Status failureStatus;
    SummaryTexts summary;
};

constexpr CardOperation kFlashUpdate{
    .run =
        [](const Port& port, const std::string& file) {
            return rztool_update_images_by_instance_implementation(port.instance, file, false);
        },
    .fake = &RztoolGlobals::fake_flash,
    .announcement = "%sAbout to update flash.\n",
    .faked = "%sFaking flash update for testing only ...\n",
    .success = "%sSuccessfully updated flash.\n",
    .skipped = "%sSkipping flash update(s).\n",
    .failure = "%sFailed to update flash. %s\n",
    .failureStatus = CLI_ERR_CLI_UPDATE_FLASEH_ERROR,
    .summary = {.head = "%sDone with flash update(s).\n",
                .processed = "%s    Total number of processed cards             : %lld\n",
                .succeeded = "%s    Number of successfully flash updated cards : %lld\n",
                .failed = "%s    Number of cards with failed flash update   : %lld\n",
                .skipped = "%s    Number of skipped cards                    : %lld\n",
                .success = "%sSuccessfully completed flash update operation.\n",
                .failure = "%sFailed to update flash operation.\n"},
};

constexpr CardOperation kFlashValidation{
    .run =
        [](const Port& port, const std::string& file) {
            return rztool_validate_images_by_instance_implementation(port.instance, file);
        },
    .fake = &RztoolGlobals::fake_flash,
    .announcement = "%sAbout to validate flash.\n",
    .faked = "%sFaking flash validate for testing only ...\n",
    .success = "%sSuccessfully validated flash.\n",
    .skipped = "%sSkipping flash validation(s).\n",
    .failure = "%sFailed to validate flash. %s\n",
    .quiet = true,
    .noCardNamesFile = true,
    .failureStatus = CLI_ERR_CLI_FLASH_VALIDATION_ERROR,
    .summary = {.head = "%sDone with flash validation(s).\n",
                .processed = "%s    Total number of processed cards               : %lld\n",
                .succeeded = "%s    Number of successfully flash validated cards  : %lld\n",
                .failed = "%s    Number of cards with failed flash validation  : %lld\n",
                .skipped = "%s    Number of skipped cards                       : %lld\n",
                .success = "%sSuccessfully completed flash validation operation.\n",
                .failure = "%sFailed to validate flash operation.\n"},
};

template <LibraryStatus (*Write)(CNA_ADAPTER_HANDLE, const std::string&)>
LibraryStatus writeBoard(const Port& port, const std::string& file)
{
    trace("adapter_handle=0x%x file=\"%s\"\n", port.adapter.adapter_handle, file);
    const LibraryStatus status = Write(port.adapter.adapter_handle, file);
    trace("Board configuration of %lld. CNA Port Index returned rc=%d\n", port.instance + 1,
          static_cast<Status>(status));
    return status;
}

constexpr CardOperation kBoardUpdate{
    .run = writeBoard<cnainterface_updateBoardConfig>,
    .fake = &RztoolGlobals::fake_boardcfg,
    .announcement = "%sAbout to update board cfg.\n",
    .faked = "%sFaking board update for testing only ...\n",
    .success = "%sSuccessfully updated board cfg.\n",
    .skipped = "%sSkipping update(s) for board cfg.\n",
    .failure = "%sFailed to update board cfg.\n",
    .onBoard = true,
    .failureStatus = CLI_ERR_CLI_UPDATE_BOARD_CFG_ERROR,
    .summary = {.head = "%sDone with update(s).\n",
                .processed = "%s    Total number of processed cards      : %lld\n",
                .succeeded = "%s    Number of successfully updated cards : %lld\n",
                .failed = "%s    Number of cards with failed updates  : %lld\n",
                .skipped = "%s    Number of skipped cards              : %lld\n",
                .success = "%sSuccessfully completed update cfg operation.\n",
                .failure = "%sFailed to update update cfg operation.\n"},
};

constexpr CardOperation kBoardRepair{
    .run = writeBoard<cnainterface_replaceBoardConfig>,
    .fake = &RztoolGlobals::fake_boardcfg_repair,
    .announcement = "%sAbout to repair board cfg.\n",
    .faked = "%sFaking board repair for testing only ...\n",
    .success = "%sSuccessfully repaired board cfg.\n",
    .skipped = kBoardUpdate.skipped,
    .failure = "%sFailed to repair board cfg.\n",
    .onBoard = true,
    .failureStatus = CLI_ERR_CLI_UPDATE_BOARD_CFG_ERROR,
    .summary = {.head = kBoardUpdate.summary.head,
                .processed = "%s    Total number of processed cards       : %lld\n",
                .succeeded = "%s    Number of successfully repaired cards : %lld\n",
                .failed = "%s    Number of cards with failed repairs   : %lld\n",
                .skipped = "%s    Number of skipped cards               : %lld\n",
                .success = kBoardUpdate.summary.success,
                .failure = kBoardUpdate.summary.failure},
};

void printFailure(const CardOperation& operation, const LibraryStatus& status)
{
    if (!operation.onBoard)
        print(operation.failure, kIndent, status.reason());
    else if (status == CNA_STATUS_IMAGE_CORRUPT)
        print("%sThe flash image is corrupt.\n", kIndent);
    else if (status == CNA_STATUS_FLASH_WRITE_FAILED)
        print("%sError writing to flash on device.\n", kIndent);
    else if (status == CNA_STATUS_FLASH_READ_FAILED)
        print("%sError reading from flash on device.\n", kIndent);
    else
        print(operation.failure, kIndent);
}

Status runOnCard(const CardOperation& operation, int instance, const std::string& file)
{
    const std::optional<Port> port = findPort(instance);
    if (!port)
        return CLI_ERR_CLI_NO_PORT;

    // Nothing is done to a card whose port could not be told.
    LibraryStatus status = rztool_display_header_info(*port);
    trace("Processing the card of %lld. CNA Port Index\n", instance + 1);
    printAt(operation.quiet ? TraceLevel::Debug : TraceLevel::User, operation.announcement, kIndent);

    if (status != CLI_ERR_NONE)
        trace("The port of the card could not be read\n");
    else if (rztool_get_globals().*operation.fake)
        print(operation.faked, kIndent);
    else
        status = operation.run(*port, file);

    if (status == CLI_ERR_NONE)
        print(operation.success, kIndent);
    else if (status == CLI_ERR_PMX_IMAGE_MISMATCH)
        print(operation.skipped, kIndent);
    else
        printFailure(operation, status);
    return status;
}

// A selected card: the instance of its first port, or of the one port that was selected. Its adapter is known where
// that port is not available, so that the card can be named. All cards include those that could not be read.
struct SelectedCard {
    int instance;
    std::optional<std::uint32_t> adapter;
    bool unread = false;
};

std::vector<SelectedCard> selectedCards(const Selection& selection)
{
    if (!selection.spansCards())
        return {{.instance = selection.instance}};

    // A card that matches, or may match as it could not be read, and that has no port to act through is named and
    // counted as failed.
    std::vector<SelectedCard> cards;
    for (std::uint32_t adapter = 0; adapter < pglob.padapters.size(); ++adapter) {
        if (selection.kind == Selection::Kind::Subsystem && !rztool_adapterMayMatchSubsystem(adapter))
            continue;
        if (pglob.padapters[adapter].pportentry.empty())
            cards.push_back({.instance = -1, .adapter = adapter, .unread = true});
        else
            cards.push_back({.instance = nicadapter_findInstanceByAdapterPort(adapter, 0), .adapter = adapter});
    }
    return cards;
}

struct Tally {
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;

    int processed() const { return succeeded + failed; }
};

void printCounts(const SummaryTexts& texts, const Tally& tally)
{
    const std::string rule(kRuleLength, '=');
    print(texts.head, kIndent);
    print("%s%s\n", kIndent, rule);
    print(texts.processed, kIndent, tally.processed());
    if (tally.succeeded > 0)
        print(texts.succeeded, kIndent, tally.succeeded);
    if (tally.failed > 0)
        print(texts.failed, kIndent, tally.failed);
    if (tally.skipped > 0)
        print(texts.skipped, kIndent, tally.skipped);
    print("%s%s\n", kIndent, rule);
}

Status summarise(const CardOperation& operation, const Tally& tally, const std::string& file)
{
    printCounts(operation.summary, tally);

    Status status = tally.failed > 0 ? operation.failureStatus : CLI_ERR_NONE;
    if (tally.processed() == 0) {
        status = CLI_ERR_CLI_UNABLE_TO_MATCH_ANY_CARD;
        const Selection& selection = rztool_get_globals().selection;
        if (operation.noCardNamesFile)
            print("%s    No card found matching flash image %s.\n", kIndent, file);
        else
            print("%s    No card found matching %0x:%04x\n", kIndent, selection.ssvid, selection.ssdid);
    }
    print(status == CLI_ERR_NONE ? operation.summary.success : operation.summary.failure, kIndent);
    return status;
}

Status runOnSelection(const CardOperation& operation, const std::string& file)
{
    const RztoolGlobals& globals = rztool_get_globals();
    Tally tally;
    if (operation.onBoard && globals.inventory_only)
        return summarise(operation, tally, file);
    // A "-i" that names no port selects no card, so there is nothing to count either.
    if (!globals.selection.spansCards() && !findPort(globals.selection.instance))
        return CLI_ERR_CLI_NO_PORT;

    for (const auto& [instance, adapter, unread] : selectedCards(globals.selection)) {
        if (unread || (adapter && !findPort(instance)))
            reportPassedOverCard(*adapter);
        const Status status = runOnCard(operation, instance, file);
        if (status == CLI_ERR_NONE)
            ++tally.succeeded;
        else if (status == CLI_ERR_PMX_IMAGE_MISMATCH && globals.selection.kind != Selection::Kind::Subsystem)
            ++tally.skipped;
        else
            ++tally.failed;
    }
    return summarise(operation, tally, file);
}

} // namespace

LibraryStatus rztool_update_images_by_instance_implementation(int instance, const std::string& file, bool reset,
                                                              bool* resetUnknown)
{
    if (rztool_get_globals().fake_flash) {
        print(kFlashUpdate.faked, kIndent);
        return CLI_ERR_NONE;
    }
    print("%sAbout to update flash ...\n", kIndent);
    return image_update_images_by_instance_implementation(instance, file, reset, nullptr, resetUnknown);
}

LibraryStatus rztool_validate_images_by_instance_implementation(int instance, const std::string& file)
{
    if (rztool_get_globals().fake_flash) {
        print("%sFaking board validation for testing only ...\n", kIndent);
        return CLI_ERR_NONE;
    }
    print("%sAbout to validate flash ...\n", kIndent);
    return image_validate_images_by_instance_implementation(instance, file);
}

Status rztool_update_mulitiple_cards(const std::string& file)
{
    return runOnSelection(kFlashUpdate, file);
}

Status rztool_validate_mulitiple_cards(const std::string& file)
{
    return runOnSelection(kFlashValidation, file);
}

Status rztool_update_board_cfg(const std::string& file)
{
    return runOnSelection(kBoardUpdate, file);
}

Status rztool_repair_board_cfg(const std::string& file)
{
    return runOnSelection(kBoardRepair, file);
}
