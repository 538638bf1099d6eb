#include "vantrel/commands/legacySettingsCommands.h"

#include "core/core.h"
#include "framework/appParamTbl.h"
#include "vantrel/adapter/legacyPorts.h"
#include "vantrel/adapter/nicCardImport.h"
#include "vantrel/settings/cnaParams.h"
#include "vantrel/settings/portParams.h"

#include <algorithm>

namespace {

struct Destinations {
    bool all = false;
    std::vector<int> listed;
};

// What the validators leave for their handlers.
ParamRow hostFile{.set = paramEntry_setFileName};
Destinations importDestinations;
int importSource = 0;

// "A" for everything, or any of the letters, each once at most.
bool isLetterChoice(std::string_view text, std::string_view letters)
{
    return text == "A" || std::ranges::all_of(text, [&](char letter) {
               return letters.find(letter) != std::string_view::npos && Core_CountChar(text, letter) == 1;
           });
}

bool app_checkImportPort(std::string_view letters)
{
    const bool bootWithoutTargets = Core_CountChar(letters, 'B') != 0 && Core_CountChar(letters, 'T') == 0;
    return isLetterChoice(letters, "HFNITCB") && !bootWithoutTargets;
}

std::optional<Destinations> cfi_app_ALL_or_numberS(std::string_view text)
{
    if (equalsIgnoreCase(text, "ALL"))
        return Destinations{.all = true};

    Destinations destinations;
    for (const std::string_view token : splitTokens(text, ",;")) {
        const int number = toNumber(token);
        if (number < 0 || (number == 0 && Core_CountChar(token, '0') == 0))
            return std::nullopt;
        destinations.listed.push_back(number);
    }
    if (text.size() > kMaxParamTextLength || destinations.listed.empty() ||
        destinations.listed.size() > kLegacySlotCount)
        return std::nullopt;
    return destinations;
}

Status importInto(int instance)
{
    if (setAndCheckOption(Option::Port, std::to_string(instance)) != CLI_ERR_NONE) {
        printError("Suspected inst %d\n", instance);
        return CLI_ERR_CLI_INV;
    }
    print("About to import from file port inst %d to port inst %d\n", importSource, instance);
    printError("Unsuccessful import from file port inst %d to port inst %d\n", importSource, instance);
    return CLI_ERR_CLI_STATS_UNAVAILABLE;
}

// What is wrong with the name, if anything.
std::optional<Format> suspectParameterName(std::string_view name)
{
    constexpr std::size_t kPrefixLength = 3;
    const std::string prefix = toUpper(name.substr(0, kPrefixLength));
    if (name.size() <= kPrefixLength)
        return "Suspected parameter name (too short): %s\n";
    if (prefix == "TGT")
        return "Suspected parameter name (unexpected TGT prefix): %s\n";
    if (prefix != "CNA")
        return "Suspected parameter name (expecting CNA prefix): %s\n";
    return std::nullopt;
}

Status cl_setSPortParam(std::string_view name, std::string_view value)
{
    ParamRow* row = nullptr;
    if (const Status status = paramEntry_findByName(CnaParams, name, row); status != CLI_ERR_NONE)
        return status;
    return paramEntry_setAndCheck(*row, value);
}

void dump_CNAParam()
{
    for (const ParamRow& row : PortParam)
        if (row.given())
            trace("DBG:%s = %s\n", row.name, row.text().value_or(std::to_string(row.number().value_or(0))));
}

} // namespace

Status cl_ReqPort(Words words)
{
    return words.empty() ? CLI_ERR_CLI_NO_PORT : cfi_selectLegacySlot(words.front());
}

Status cfi_cl_restoreDefaults_params(Words words)
{
    if (words.size() != 2)
        return CLI_ERR_CLI_INV;
    if (const Status status = cl_ReqPort(words); status != CLI_ERR_NONE)
        return status;
    return isLetterChoice(toUpper(words[1]), "FNITCV") ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

Status cfi_cl_restoreDefaults()
{
    return CNA_getPort(selectedPort().value_or(-1)) != nullptr ? CLI_ERR_NONE : CLI_ERR_CLI_PORTINV;
}

Status cfi_cl_saveHost_params(Words words)
{
    if (words.size() != 1)
        return CLI_ERR_CLI_INV;
    return paramEntry_setAndCheck(hostFile, words.front());
}

Status cfi_cl_saveHost()
{
    return portImport_SaveHost(hostFile.text().value_or(""));
}

// The words: destinations, source port, letters for what to import, file.
Status cl_importPort_params(Words words)
{
    if (words.size() != 4)
        return CLI_ERR_CLI_INV;
    const std::optional<Destinations> destinations = cfi_app_ALL_or_numberS(words[0]);
    if (!destinations || Core_CheckNumeric(words[1]) != CLI_ERR_NONE || !app_checkImportPort(words[2]))
        return CLI_ERR_CLI_INV;

    importDestinations = *destinations;
    importSource = toNumber(words[1]);
    return paramEntry_setAndCheck(hostFile, words[3]);
}

Status cl_importPort()
{
    const bool all = importDestinations.all;
    const std::vector<int> instances =
        all ? CNA_getAllPortInstances() : CNA_getRequestedPortInstances(importDestinations.listed);
    if (instances.empty()) {
        printWarning(all ? Format{"No ports were detected by vantrel\n"}
                         : Format{"The ports specified by user were not detected by vantrel\n"});
        return all ? CLI_ERR_CLI_NO_PORT : CLI_ERR_CLI_INV;
    }

    Status status = CLI_ERR_NONE;
    for (const int instance : instances)
        status = importInto(instance);
    return status;
}

// The words: a slot, then pairs of a name and a value.
Status cl_SETCNACFG_params(Words words)
{
    if (words.size() < 3 || words.size() % 2 == 0)
        return CLI_ERR_CLI_NO_PAIR;
    if (const Status status = cl_ReqPort(words); status != CLI_ERR_NONE)
        return status;

    Status status = CLI_ERR_NONE;
    for (Words pair = words.subspan(1); !pair.empty(); pair = pair.subspan(2)) {
        if (const std::optional<Format> complaint = suspectParameterName(pair[0])) {
            printError(*complaint, pair[0]);
            return CLI_ERR_CLI_INV;
        }
        if (cl_setSPortParam(pair[0], pair[1]) != CLI_ERR_NONE) {
            printWarning("Parameter %s is invalid.\n", pair[0]);
            status = CLI_ERR_CLI_INV;
        }
    }
    return status;
}

Status cl_SETCNACFG()
{
    if (cfi_checkInstParam() != CLI_ERR_NONE)
        return CLI_ERR_CLI_PORTINV;
    dump_CNAParam();
    if (ParamsToCnaParms(*selectedPort()) != CLI_ERR_NONE)
        return CLI_ERR_CLI_POSTTOIFW;
    return CNA_SaveCNASettings(*selectedPort());
}

Status cl_GETCNACFG()
{
    const std::optional<int> slot = selectedPort();
    if (!slot)
        return CNA_DisplayAllCNASet();
    CNA_setCurrenPorttInstance(*slot);
    return CNA_DisplayInstCNASet(*slot);
}
