#include "framework/appParamTbl.h"

#include "framework/menuInput.h"
#include "framework/upcalls.h"
#include "os/files.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPortOptionLimit = 32;

// By mini-dump level.
constexpr std::array<std::uint32_t, 8> kCaptureMasks{0xFFFF, 0x3, 0x7, 0xF, 0x1F, 0x3F, 0x7F, 0xFF};

Status acceptIf(bool acceptable)
{
    return acceptable ? CLI_ERR_NONE : CLI_ERR_CLI_INV;
}

bool holds(const ParamRow& row, std::string_view word)
{
    return equalsIgnoreCase(row.text().value_or(""), word);
}

Status ignoreValue(ParamRow&, std::string_view)
{
    return CLI_ERR_NONE;
}

// A refused word must not become the current port, or every later command would find none.
// A number that names no port would leave every later command of the process without a current port.
Status setPort(ParamRow&, std::string_view text)
{
    if (!consistsOf(text, kDigits) || toNumber(text) >= kPortOptionLimit)
        return CLI_ERR_CLI_INV;
    if (const Status unread = nicadapter_refuseUnreadPort(toNumber(text)); unread != CLI_ERR_NONE)
        return unread;
    if (!nicadapter_isSelectablePort(toNumber(text)))
        return CLI_ERR_CLI_INV;
    cfi_setInstParam(toNumber(text));
    return CLI_ERR_NONE;
}

// The "-I" that a slot of the older commands replaced for the running command alone.
std::optional<ParamValue> portBeforeSlot;

Status setPause(ParamRow&, std::string_view text)
{
    cfi_setPause(text == "on");
    return CLI_ERR_NONE;
}

LibraryStatus checkGiven(const ParamRow& row)
{
    return acceptIf(row.given());
}

LibraryStatus checkOnOrOff(const ParamRow& row)
{
    return acceptIf(holds(row, "on") || holds(row, "off"));
}

LibraryStatus checkFileExists(const ParamRow& row)
{
    if (!row.given())
        return CLI_ERR_CLI_INV;
    if (os::pathExists(*row.text()))
        return CLI_ERR_NONE;
    printErrorAlways("Unable to find file: %s\n", *row.text());
    return CLI_ERR_CLI_INVFILE;
}

LibraryStatus checkVTDriverFile(const ParamRow& row)
{
    if (!row.given())
        return CLI_ERR_CLI_INV;
    return vtdriver_is_readable_package(*row.text()) ? CLI_ERR_NONE : CLI_ERR_CLI_INVFILE;
}

} // namespace

bool optionCheckWrites(const ParamRow& row)
{
    return row.check == checkVTDriverFile;
}

namespace {

LibraryStatus checkChipResetOpt(const ParamRow& row)
{
    return acceptIf(holds(row, "noreset") || holds(row, "reset"));
}

LibraryStatus cfi_checkFWMiniDumpParam(const ParamRow& row)
{
    if (!holds(row, "force"))
        return acceptIf(holds(row, "noforce"));
    if (!getSuppressionCode_ForceMiniDump())
        return CLI_ERR_NONE;
    print("The option \"force\" is not valid in this release.\n");
    return CLI_ERR_CLI_INV;
}

LibraryStatus cfi_checkFWMiniDumpLevel(const ParamRow& row)
{
    const std::optional<std::string> level = row.text();
    if (!level)
        return CLI_ERR_CLI_INV;
    if (!consistsOf(trim(*level), kDigits)) {
        print("Parameter %s is invalid.\n", *level);
        return CLI_ERR_CLI_PORTINV;
    }
    if (cfi_fwMiniDumpLevelToCaptureMask(toNumber(*level)))
        return CLI_ERR_NONE;
    print("Parameter %s is invalid. Expecting values: 0,1,2,3,4,5,6,7\n", *level);
    return CLI_ERR_CLI_INV;
}

struct OptionRow {
    Option id;
    std::string_view name;
    std::string_view label;
    ParamValueKind kind;
    decltype(ParamRow::set) set; // null: the word is known, but cannot be given
    decltype(ParamRow::check) check;
};

using enum ParamValueKind;

constexpr OptionRow kOptions[] = {
    {Option::FirmwareParameter, "-P", "Parameter on CNA FW", None, ignoreValue},
    {Option::Port, "-I", "Select an CNA Port Index ", KeptInteger, setPort, checkGiven},
    {Option::Pause, "-PA", "Pause after each cmd", KeptFlag, setPause},
    {Option::InteractiveController, "-INTCTRL1", "Interactive Controller 1", KeptFlag, paramEntry_set, checkGiven},
    {Option::ReservedC, "-C", "", Pointer},
    {Option::ReservedU, "-U", "", None},
    {Option::Alias, "-ALIAS", "Set Port Alias", Text, paramEntry_set, checkGiven},
    {Option::FirmwareFile, "-FWFILE", "Firmware File Name", Text, paramEntry_setFileName, checkFileExists},
    {Option::FirmwareFile2, "-FWFILE_2", "Firmware File Name 2", Text, paramEntry_setFileName, checkGiven},
    {Option::FirmwareSerialNumber, "-FWFILE_SN", "Serial Number for flash actiation for -flashsupport switch", Text,
     paramEntry_set, checkGiven},
    {Option::FirmwareFile3, "-FWFILE_3", "File Name 3", Text, paramEntry_setFileName, checkGiven},
    {Option::VtDriverFile, "-VTDRIVERFILE", "VLAN Teaming Driver File Name", Text, paramEntry_setFileName,
     checkVTDriverFile},
    {Option::VtDriverForce, "-VTDRIVERFORCE", "VLAN Teaming Driver Force Install Option", Text, paramEntry_set,
     checkOnOrOff},
    {Option::VtConfigFile, "-VTCFGFILE", "VT Config State File Name", Text, paramEntry_setFileName, checkFileExists},
    {Option::ConfigFile, "-CFG_FILE", "Save Restore Configuration", Text, paramEntry_setFileName, checkFileExists},
    {Option::ChipReset, "-RESETOPT", "Reset Option - Used for Chip Reset", Text, paramEntry_set, checkChipResetOpt},
    {Option::MiniDumpFile, "-MINIDUMPFNAME", "Firmware Mini Dump File Name", Text, paramEntry_setFileName, checkGiven},
    {Option::MiniDumpParam, "-MINIDUMPPARAM", "Firmware Mini Dump Param", Text, paramEntry_set,
     cfi_checkFWMiniDumpParam},
    {Option::SaveHost, "-SAVEHOST", "Save Host", Text},
    {Option::MiniDumpEnable, "-MINIDUMPENABLE", "Firmware Mini Dump Enable", Text, paramEntry_set, checkOnOrOff},
    {Option::MiniDumpLevel, "-MINIDUMPLEVEL", "Firmware Mini Dump Mask Level", Text, paramEntry_set,
     cfi_checkFWMiniDumpLevel},
};

std::vector<ParamRow> makeRows()
{
    std::vector<ParamRow> rows;
    for (const OptionRow& option : kOptions)
        rows.push_back({.id = static_cast<std::uint32_t>(option.id),
                        .name = option.name,
                        .label = option.label,
                        .kind = option.kind,
                        .set = option.set,
                        .check = option.check});
    return rows;
}

ParamRow& rowOf(Option id)
{
    return *std::ranges::find(app_param_table(), static_cast<std::uint32_t>(id), &ParamRow::id);
}

} // namespace

ParamTable app_param_table()
{
    static std::vector<ParamRow> rows = makeRows();
    return rows;
}

Status setOption(Option id, std::string_view text)
{
    ParamRow& row = rowOf(id);
    return row.set != nullptr ? row.set(row, text) : CLI_ERR_CLI_INV;
}

Status checkOption(Option id)
{
    const ParamRow& row = rowOf(id);
    if (row.check == nullptr)
        return CLI_ERR_NONE;
    return row.check(row);
}

Status setAndCheckOption(Option id, std::string_view text)
{
    return paramEntry_setAndCheck(rowOf(id), text);
}

void clearOption(Option id)
{
    rowOf(id).value = {};
}

std::optional<std::string> optionText(Option id)
{
    return rowOf(id).text();
}

std::optional<int> selectedPort()
{
    return rowOf(Option::Port).number();
}

void cfi_setInstParam(int instance)
{
    rowOf(Option::Port).value = instance;
    nicadapter_selectByOption(instance);
}

Status cfi_selectLegacySlot(std::string_view text)
{
    if (!consistsOf(text, kDigits) || toNumber(text) >= kPortOptionLimit)
        return CLI_ERR_CLI_INV;
    const int slot = toNumber(text);
    if (const Status unread = nicadapter_refuseUnreadPort(slot); unread != CLI_ERR_NONE)
        return unread;
    if (nicadapter_isSelectablePort(slot)) {
        cfi_setInstParam(slot);
        return CLI_ERR_NONE;
    }
    ParamRow& option = rowOf(Option::Port);
    if (!portBeforeSlot)
        portBeforeSlot = option.value;
    option.value = slot;
    return CLI_ERR_NONE;
}

void cfi_endCommandSlot()
{
    if (portBeforeSlot)
        rowOf(Option::Port).value = *std::exchange(portBeforeSlot, std::nullopt);
}

Status cfi_checkInstParam()
{
    const std::optional<int> port = selectedPort();
    return acceptIf(port && *port >= 0 && *port < kPortOptionLimit);
}

std::optional<std::uint32_t> cfi_fwMiniDumpLevelToCaptureMask(std::uint32_t level)
{
    return level < kCaptureMasks.size() ? std::optional{kCaptureMasks[level]} : std::nullopt;
}

std::optional<std::uint32_t> cfi_fwMiniDumpCaptureMaskToLevel(std::uint32_t mask)
{
    const auto found = std::ranges::find(kCaptureMasks, mask);
    if (found == kCaptureMasks.end())
        return std::nullopt;
    return static_cast<std::uint32_t>(found - kCaptureMasks.begin());
}
