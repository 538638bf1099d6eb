#include "vantrel/sriov/vfSettings.h"

#include "core/featureMasks.h"
#include "core/modes.h"
#include "framework/menuInput.h"
#include "vantrel/adapter/cnaSriov.h"
#include "vantrel/sriov/functionInformation.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/prompts.h"
#include "vantrel/support/words.h"

namespace {

// Unlike the displays, prompts and announcements spell the zero address out.
std::string nicsriov2_get_MAC_text(const CNA_MACADDR& address)
{
    return isZeroMac(address) ? "00:00:00:00:00:00" : nicadapter_MACADDRToStr(address);
}

// An empty answer keeps the value. Where nobody can be asked, that same empty answer is refused.
template <typename T, typename Parse>
bool askValue(const std::string& prompt, T& value, Parse parse)
{
    std::string answer;
    if (isInteractive()) {
        print("%s", prompt);
        answer = menu_readLine(kLongAnswer).value_or("");
        if (answer.empty())
            return true;
    }
    const std::optional<T> parsed = parse(answer);
    if (parsed)
        value = *parsed;
    else
        print("The entered string \"%s\" is invalid.\n", answer);
    return parsed.has_value();
}

bool askNumber(const std::string& prompt, std::uint32_t& value, std::uint32_t highest)
{
    return askValue(prompt, value, [&](std::string_view text) { return parseVfNumber(text, highest); });
}

bool nicsriov2_ask_VF_VLAN_ID(VfValues& values)
{
    return askNumber(formatText("Set VLAN ID (0..%d) [%d]", kMaxVfVlanId, values.vlanId), values.vlanId, kMaxVfVlanId);
}

bool nicsriov2_ask_VF_BW(VfValues& values)
{
    std::uint32_t& minimum = values.minBandwidth;
    std::uint32_t& maximum = values.maxBandwidth;
    const bool minimumValid =
        askNumber(formatText("Set Minimum Bandwidth (0%%..100%%) [%d]: ", minimum), minimum, kMaxVfBandwidth);
    const bool maximumValid =
        askNumber(formatText("Set Maximum Bandwidth (0%%..100%%) [%d]: ", maximum), maximum, kMaxVfBandwidth);
    if (!minimumValid || !maximumValid)
        return false;
    if (maximum < minimum)
        print("Suspeced min value (%lld) is greater than max (%lld); Numbers entered in revers.\n", minimum, maximum);
    return minimum <= maximum;
}

bool nicsriov2_ask_VF_MAC(VfValues& values)
{
    const auto parse = [](std::string_view text) {
        const std::optional<CNA_MACADDR> address = nicadapter_StrToMACADDR(text);
        if (address && isGroupMac(*address))
            print(kGroupMacRefused, text);
        return address && !isGroupMac(*address) ? address : std::nullopt;
    };
    return askValue(formatText("Set MAC Address [%s]: ", nicsriov2_get_MAC_text(values.mac)), values.mac, parse);
}

bool nicsriov2_ask_VF_Anti_MAC_Spoof(VfValues& values)
{
    return askNumber(formatText("Set Anti MAC Spoof check (0=disabled; 1=enabled) [%d]: ", values.antiSpoof),
                     values.antiSpoof, 1);
}

// What the announcements name: one function, counted from 1, or all of them.
std::string functionsNamed(std::uint32_t vfIndex)
{
    if (vfIndex == static_cast<std::uint32_t>(kAllFunctions))
        return "all Virtual Functions";
    return formatText("Virtual Function %lld", std::int64_t{vfIndex} + 1);
}

Status nicsriov2_save_VF_VLAN_ID(const Port& port, std::uint32_t vfIndex, const VfValues& values)
{
    print("About to set VLAN ID to %d for %s\n", values.vlanId, functionsNamed(vfIndex));
    return cnainterface_SRIOVSetVfPortVlanId(port.handle(), vfIndex, values.vlanId);
}

Status nicsriov2_save_VF_BW(const Port& port, std::uint32_t vfIndex, const VfValues& values)
{
    print("About to set Minimum (%d) and Maximum (%d) Bandwidth for %s\n", values.minBandwidth, values.maxBandwidth,
          functionsNamed(vfIndex));
    return cnainterface_SRIOVSetVfBandwidth(port.handle(), vfIndex, values.minBandwidth, values.maxBandwidth);
}

Status nicsriov2_save_SRIOV_VF_MAC(const Port& port, std::uint32_t vfIndex, const VfValues& values)
{
    print("About to set SR-IOV VF MAC Address to %s for %s\n", nicsriov2_get_MAC_text(values.mac),
          functionsNamed(vfIndex));
    return cnainterface_SRIOVSetVfMacAddress(port.handle(), vfIndex, values.mac);
}

Status nicsriov2_save_VF_MAC_spoof(const Port& port, std::uint32_t vfIndex, const VfValues& values)
{
    print("About to set Anti MAC Spoof Check to %d for %s\n", values.antiSpoof, functionsNamed(vfIndex));
    return cnainterface_SRIOVSetVfAntiMacSpoofChk(port.handle(), vfIndex, values.antiSpoof != 0);
}

struct SettingRow {
    FeatureBit offeredBy;
    Format unreadable;
    bool (*ask)(VfValues&);
    bool (*needsSaving)(const VfValues& current, const VfValues& wanted);
    Status (*save)(const Port&, std::uint32_t vfIndex, const VfValues&);
    Format saved;
    Format unsupported;
    Format failed;
};

// In the order of VfSetting, which is that of asking and saving.
constexpr SettingRow kSettings[] = {
    {.offeredBy = FeatureBit::VfVlanId,
     .unreadable = "Failed to determine current VLAN ID value\n",
     .ask = nicsriov2_ask_VF_VLAN_ID,
     .needsSaving = [](const VfValues& current, const VfValues& wanted) { return current.vlanId != wanted.vlanId; },
     .save = nicsriov2_save_VF_VLAN_ID,
     .saved = "Successfully saved VLAN ID\n",
     .unsupported = "VLAN ID saving is not supported for this OS/Adapter/Port/VF\n",
     .failed = "Failed to save VLAN ID\n"},
    {.offeredBy = FeatureBit::VfBandwidth,
     .unreadable = "Failed to determine current bandwidth value\n",
     .ask = nicsriov2_ask_VF_BW,
     .needsSaving =
         [](const VfValues& current, const VfValues& wanted) {
             return current.minBandwidth != wanted.minBandwidth || current.maxBandwidth != wanted.maxBandwidth;
         },
     .save = nicsriov2_save_VF_BW,
     .saved = "Successfully saved Minimum and Maximum Bandwidth\n",
     .unsupported = "Bandwidth saving is not supported for this OS/Adapter/Port/VF\n",
     .failed = "Failed to save Minimum and/or Maximum Bandwidth\n"},
    {.offeredBy = FeatureBit::VfMacAddress,
     .unreadable = "Failed to determine current MAC value\n",
     .ask = nicsriov2_ask_VF_MAC,
     .needsSaving = [](const VfValues& current, const VfValues& wanted) { return !sameMac(current.mac, wanted.mac); },
     .save = nicsriov2_save_SRIOV_VF_MAC,
     .saved = "Successfully saved MAC Adress\n",
     .unsupported = "MAC Adress saving is not supported for this OS/Adapter/Port/VF\n",
     .failed = "Failed to save MAC Adress\n"},
    {.offeredBy = FeatureBit::VfAntiSpoofing,
     .unreadable = "Failed to determine current Anti MAC Spoof check value\n",
     .ask = nicsriov2_ask_VF_Anti_MAC_Spoof,
     .needsSaving = [](const VfValues&, const VfValues&) { return true; },
     .save = nicsriov2_save_VF_MAC_spoof,
     .saved = "Successfully set Anti MAC Spoof Check\n",
     .unsupported = "Anti MAC Spoof Check setting is not supported for this OS/Adapter/Port/VF\n",
     .failed = "Failed to set Anti MAC Spoof Check\n"},
};

Status saveSetting(const SettingRow& row, const Port& port, std::uint32_t vfIndex, const VfValues& values)
{
    const Status status = row.save(port, vfIndex, values);
    print(status == CLI_ERR_NONE ? row.saved : isNotSupported(status) ? row.unsupported : row.failed);
    return status;
}

std::optional<VfValues> readCurrentValues(const Port& port, std::uint32_t vfIndex)
{
    SriovPfInfo pf{};
    if (readPfInfo(port, pf) != CLI_ERR_NONE)
        return std::nullopt;
    // The functions need not fill the first slots. Without the maxima a slot beyond the active count is refused.
    std::uint32_t slots = 0;
    countVfSlots(port, pf, slots);
    if (vfIndex >= slots) {
        trace("vfn_idx=%d is out of range (%d-%d) \n", vfIndex, 0, std::int64_t{slots} - 1);
        return std::nullopt;
    }
    SriovVfInfo vf{};
    if (const LibraryStatus status = readVfInfo(port, vfIndex, vf); status != CLI_ERR_NONE) {
        printError("Unable to read the settings of virtual function %lld: %s\n", std::int64_t{vfIndex} + 1,
                   status.reason());
        return std::nullopt;
    }

    const VfValues values{.vlanId = pf.swCapability.vlan_support != 0 ? vf.port_vlan_id : 0,
                          .minBandwidth = vf.min_bandwidth,
                          .maxBandwidth = vf.max_bandwidth,
                          .mac = vf.mac_address,
                          .antiSpoof = vf.anti_mac_spoof != 0 ? 1u : 0u};
    trace("     VLAN ID                   : %lld\n", values.vlanId);
    showVfSettings(TraceLevel::Debug, vf);
    return values;
}

struct Change {
    const SettingRow& row;
    VfValues values;
};

// Nothing when no setting is offered, or one could not be read or was answered wrongly.
std::optional<std::vector<Change>> askForChanges(const Port& port, std::uint32_t vfIndex)
{
    std::vector<Change> changes;
    bool offered = false;
    for (const SettingRow& row : kSettings) {
        if (!hasFeature(row.offeredBy))
            continue;
        offered = true;
        const std::optional<VfValues> current = readCurrentValues(port, vfIndex);
        if (!current) {
            printError(row.unreadable);
            return std::nullopt;
        }
        VfValues wanted = *current;
        if (!row.ask(wanted))
            return std::nullopt;
        if (row.needsSaving(*current, wanted))
            changes.push_back({row, wanted});
    }
    if (offered)
        return changes;
    // Without the switches that offer them nothing can be set, which the user has to be told.
    print("No parameters available for setting\n");
    return std::nullopt;
}

// The values of one dialogue belong together: the first failure ends the saving, so that the function does not get the
// values after it either, and the output tells which of them stay saved. A setting that the function does not support
// changes nothing, and the others go on.
Status saveChanges(const Port& port, std::uint32_t vfIndex, const std::vector<Change>& changes)
{
    Status status = CLI_ERR_NONE;
    std::size_t called = 0;
    bool brokenOff = false;
    bool savedAny = false;
    for (const Change& change : changes) {
        ++called;
        const Status answer = saveSetting(change.row, port, vfIndex, change.values);
        status = firstFailure(status, answer);
        if (answer == CLI_ERR_NONE) {
            savedAny = true;
        } else if (!isNotSupported(answer)) {
            brokenOff = true;
            break;
        }
    }

    if (changes.empty())
        print("Skipping set oparation. Nothing changed.\n");
    if (status == CLI_ERR_NONE)
        print("Successfully saved value(s)\n");
    else if (called == 1)
        print("Failed to set value.\n");
    else
        print("Failed to set one of more values.\n");
    if (brokenOff && savedAny)
        print("The values before the failure stay saved; those after it were not saved.\n");
    else if (brokenOff)
        print("Nothing was saved.\n");
    return status;
}

} // namespace

bool isGroupMac(const CNA_MACADDR& address)
{
    constexpr std::uint8_t kGroupBit = 0x01;
    return (address.bytes[0] & kGroupBit) != 0;
}

std::optional<std::uint32_t> parseVfNumber(std::string_view text, std::uint32_t highest)
{
    const auto number = static_cast<std::uint32_t>(toNumber(text));
    return nutils_is_decimal_string(text) && number <= highest ? std::optional{number} : std::nullopt;
}

Status nicsriov2_vfset_action(int instance, Selection slot, VfSetting setting, const VfValues& values)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    nicsriov2_DisplayVFInfoLine(*port);
    return saveSetting(kSettings[static_cast<std::size_t>(setting)], *port, static_cast<std::uint32_t>(slot), values);
}

Status nicsriov2_sriov_SRIOVConfigureVirtualFunctions(int instance, std::uint32_t vfIndex)
{
    traceEntry();
    const std::optional<Port> port = findSriovPort(instance);
    if (!port)
        return CLI_ERR_CLI_PORTINV;
    if (!readPhase2Caps(*port)) {
        print(kPhase2CapsUnknown);
        return CLI_ERR_CLI_SRIOV_FEATURE_NOT_SUPPORTED;
    }

    const std::optional<std::vector<Change>> changes = askForChanges(*port, vfIndex);
    if (!changes)
        return CLI_ERR_CLI_INV;
    print("\n");
    if (nutils_ProceedQuestion("Save modified parameters?") != Answer::Yes) {
        print("Setting parameters abandoned by user.\n");
        return CLI_ERR_NONE;
    }
    return saveChanges(*port, vfIndex, *changes);
}
