#include "vantrel/adapter/nicCard.h"

#include "core/appConfig.h"
#include "core/core.h"
#include "core/featureMasks.h"
#include "vantrel/adapter/installedDrivers.h"
#include "vantrel/adapter/nicAdapter.h"

#include <algorithm>

namespace {

// One file serves several systems: a switch lists the letters of those on which it is on.
constexpr char kOsLetter = 'w';

bool namesThisSystem(const TextSetting& setting)
{
    return setting.value.find_first_of("wW") != std::string::npos;
}

bool getNICFuntionalitySuppressionCode(const TextSetting& setting)
{
    traceEntry();
    trace("OS = %c\n", kOsLetter);
    if (!setting.active) {
        trace(" Not Suppressing NIC Functionality denoted by Configuration Param %s for OSType=%c\n", setting.value,
              kOsLetter);
        return false;
    }
    if (!namesThisSystem(setting))
        return false;
    trace("Suppressing NIC Functionality denoted by Configuration Param %s for OSType=%c\n", setting.value, kOsLetter);
    return true;
}

bool traceSwitch(GenericText parameter, std::string_view flag, bool on)
{
    trace("Generic parameter %d: %s = %d\n", parameter, flag, on);
    return on;
}

bool letterSwitch(GenericText parameter, std::string_view flag)
{
    return traceSwitch(parameter, flag, getNICFuntionalitySuppressionCode(genericText(parameter)));
}

std::uint32_t codeSetting(GenericText parameter, std::string_view name,
                          std::optional<std::uint32_t> (*parse)(std::string_view))
{
    const TextSetting& setting = genericText(parameter);
    if (!setting.active) {
        trace("Using Devault %s = 0x%x\n", name, 0);
        return 0;
    }
    const std::optional<std::uint32_t> code = parse(setting.value);
    if (code)
        trace("Setting %s = 0x%x\n", name, *code);
    else
        trace("Error while parsing the string %s\n", setting.value);
    return code.value_or(0);
}

struct LoopbackKind {
    std::uint32_t k5kCodeBit;
    FeatureBit offOnRovin;
    bool (*offOnTamsa)();
    bool (*offOnAbexQuarel)();
    Format refusal;
};

constexpr LoopbackKind kInternal{kNoInternalLoopback, FeatureBit::NoRovinInternalLoopback,
                                 getSuppressionCode_Internal_Loopback_Functionality_For_Tamsa,
                                 getSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel,
                                 "Internal Loopback is not available for this adapter - %s\n"};
constexpr LoopbackKind kExternal{kNoExternalLoopback, FeatureBit::NoRovinExternalLoopback,
                                 getSuppressionCode_External_Loopback_Functionality_For_Tamsa,
                                 getSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel,
                                 "External Loopback is not available for this adapter - %s\n"};

bool isOffOnK5K(const LoopbackKind& kind)
{
    return (getSuppressionCode_LoopBackTest_For_K5K() & kind.k5kCodeBit) != 0;
}

bool isOffOnBoard(const LoopbackKind& kind, const AdapterRecord& adapter)
{
    return nicadapter_isK5KAdapter(adapter) && kind.offOnAbexQuarel() && nicadapter_isAbexQuarelBoard(adapter);
}

bool isOffForFamily(const LoopbackKind& kind, const AdapterRecord& adapter)
{
    const Family family = familyOf(adapter);
    return (isOffOnK5K(kind) && family == Family::K5K) || (hasFeature(kind.offOnRovin) && family == Family::Rovin) ||
           family == Family::Brannot || (kind.offOnTamsa() && family == Family::Tamsa) || isOffOnBoard(kind, adapter);
}

bool isOffForTool(const LoopbackKind& kind, const AdapterRecord& adapter)
{
    return isOffOnK5K(kind) || hasFeature(kind.offOnRovin) || kind.offOnTamsa() || isOffOnBoard(kind, adapter);
}

bool isLoopbackSuppressed(const LoopbackKind& kind, bool (*isOff)(const LoopbackKind&, const AdapterRecord&),
                          bool explain)
{
    const std::optional<Port> port = currentPort();
    if (!port || !isOff(kind, port->adapter))
        return false;
    if (explain)
        printError(kind.refusal, port->adapter.adapter.Model);
    return true;
}

bool getSuppressionCode_ChipReset_For_Brannot()
{
    return letterSwitch(GenericText::BrannotChipReset, "suppressChipResetBrannot");
}

bool isChipResetSuppressed(Family family)
{
    traceEntry("CNA_is_chip_reset_suppressed");
    trace("OS = %c\n", kOsLetter);
    if (getSuppressionCode_ChipReset_For_Brannot() && family == Family::Brannot) {
        trace("Suppressing chip reset for Brannot \n");
        return true;
    }
    trace("chip reset not suppressed for Brannot \n");

    const TextSetting& setting = genericText(GenericText::ChipReset);
    const bool suppressed = setting.active && namesThisSystem(setting);
    if (suppressed)
        trace("Suppressing chip reset for OS=%c\n", kOsLetter);
    else if (!setting.active)
        trace(" Not suppressing chip reset for OS=%c\n", kOsLetter);
    return suppressed;
}

} // namespace

std::uint32_t getOEMCode()
{
    return codeSetting(GenericText::OemCode, "OEM_code",
                       [](std::string_view text) { return std::optional<std::uint32_t>{toNumber(text)}; });
}

std::uint32_t getSuppressionCode_LoopBackTest_For_K5K()
{
    return codeSetting(GenericText::K5KLoopback, "SUPP_code", Core_ParseRestrictedHex);
}

std::uint32_t getSuppressionCode_LowLevelRefresh()
{
    return codeSetting(GenericText::LowLevelRefresh, "SUPP_code23", Core_ParseRestrictedHex);
}

bool getSuppressionCode_NPAR()
{
    return letterSwitch(GenericText::Npar, "suppressNPAR");
}

bool getSuppressionCode_VLAN_Teaming()
{
    return letterSwitch(GenericText::VlanTeaming, "suppressVLANTeaming");
}

bool getSuppressionCode_FCoELoopbackTest()
{
    return letterSwitch(GenericText::FcoeLoopback, "suppressFCoELoopback");
}

bool getSuppressionCode_ForceMiniDump()
{
    return letterSwitch(GenericText::ForceMiniDump, "suppress_ForceMinidump");
}

bool getSuppressionCode_DCBx_Functionality()
{
    return letterSwitch(GenericText::Dcbx, "suppressDCBx");
}

bool getSuppressionCode_IEEEDCBx_Functionality()
{
    return letterSwitch(GenericText::IeeeDcbx, "suppressIEEEDCBx");
}

bool getSuppressionCode_Internal_Loopback_Functionality_For_Tamsa()
{
    return letterSwitch(GenericText::TamsaInternalLoopback, "suppressIntLPTamsa");
}

bool getSuppressionCode_External_Loopback_Functionality_For_Tamsa()
{
    return letterSwitch(GenericText::TamsaExternalLoopback, "suppressExtLPTamsa");
}

bool getSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel()
{
    return letterSwitch(GenericText::AbexQuarelInternalLoopback, "suppress_IntLBK5KAbexQuarel");
}

bool getSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel()
{
    return letterSwitch(GenericText::AbexQuarelExternalLoopback, "suppress_ExtLBK5KAbexQuarel");
}

bool getSuppressionCode_Flash_Update_Functionality_For_Tamsa()
{
    return letterSwitch(GenericText::TamsaFlashUpdate, "suppress_TamsaFlashUpdate");
}

bool getSuppressionCode_SRIOV_Functionality_For_PontisAdapters()
{
    return letterSwitch(GenericText::PontisSriov, "suppress_SRIOV_PontisAdapters");
}

bool getSuppressionCode_VLAN_Teaming_Win5x_Driver()
{
    const TextSetting& setting = genericText(GenericText::VlanTeamingWithOldDriver);
    bool suppressed = false;
    if (setting.active) {
        const int value = toNumber(setting.value);
        trace("getSuppressionCode_VLAN_Teaming_Win5x_Driver: atoi(cfg->van_trel_trace_generic_params_29)=%d\n", value);
        const bool installed = isNICWindows5xDriverInstalled();
        trace("getSuppressionCode_VLAN_Teaming_Win5x_Driver:  cnainterface_isNICWindows5xDriverInstalled=%d\n",
              installed);
        suppressed = value == 1 && installed;
    }
    return traceSwitch(GenericText::VlanTeamingWithOldDriver, "suppressVLAN", suppressed);
}

bool CNA_disabled_vlans()
{
    return getSuppressionCode_VLAN_Teaming() || getSuppressionCode_VLAN_Teaming_Win5x_Driver();
}

bool CNA_getSuppressionCode_VLAN_Teaming_for_index(int instance)
{
    if (!getSuppressionCode_VLAN_Teaming())
        return !TEAMS_isVTSupportedAdapter(instance);
    trace("getSuppressionCode_VLAN_Teaming returning with suppressVLAN = %d\n", 1);
    return true;
}

bool CNA_is_internal_loopback_suppressed(bool explain)
{
    return isLoopbackSuppressed(kInternal, isOffForFamily, explain);
}

bool CNA_is_external_loopback_suppressed(bool explain)
{
    return isLoopbackSuppressed(kExternal, isOffForFamily, explain);
}

bool CNA_is_internal_loopback_suppressed_mvdiag(bool explain)
{
    return isLoopbackSuppressed(kInternal, isOffForTool, explain);
}

bool CNA_is_external_loopback_suppressed_mvdiag(bool explain)
{
    return isLoopbackSuppressed(kExternal, isOffForTool, explain);
}

bool CNA_is_chip_reset_suppressed(CNA_ADAPTER_HANDLE adapter)
{
    const auto record = std::ranges::find_if(pglob.padapters, [adapter](const AdapterRecord& candidate) {
        return !candidate.pportentry.empty() && candidate.adapter_handle == adapter;
    });
    return isChipResetSuppressed(record != pglob.padapters.end() ? familyOf(*record) : Family::Unknown);
}

bool CNA_is_chip_reset_suppressed()
{
    const std::optional<Port> port = currentPort();
    return isChipResetSuppressed(port ? familyOf(port->adapter) : Family::Unknown);
}
