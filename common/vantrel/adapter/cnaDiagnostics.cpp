#include "vantrel/adapter/cnaDiagnostics.h"

#include "vantrel/adapter/cnaCall.h"

namespace {

void traceDumpValue(std::string_view name, const std::uint64_t* value)
{
    if (value != nullptr)
        trace("    %s = %lld\n", name, *value);
    else
        trace("    %s = NULL\n", name);
}

// For an answer of one word, which may hold any value: it goes to the library as 0, and a failure leaves 0.
template <typename Call>
LibraryStatus readWord(std::uint32_t& word, Call call, Caller caller = {})
{
    word = 0;
    const LibraryStatus status = callLibrary(call, caller);
    if (status != CLI_ERR_NONE)
        word = 0;
    return status;
}

} // namespace

Status cnainterface_registerForEvent(std::uint32_t kind, CNA_EVENT_CALLBACK callback)
{
    return callLibrary([&] { return cnaRegisterForEvent(kind, callback); });
}

Status cnainterface_unRegisterForEvent(std::uint32_t kind, CNA_EVENT_CALLBACK callback)
{
    return callLibrary([&] { return cnaUnRegisterForEvent(kind, callback); });
}

Status cnainterface_startPortTest(CNA_PORT_HANDLE port, PortTestRequest request, CNA_TEST_HANDLE& test)
{
    return callLibrary([&] { return cnaStartPortTest(port, &request, &test); });
}

LibraryStatus cnainterface_getPortTestStatus(CNA_TEST_HANDLE test, PortTestStatus& status)
{
    // A library may fill only the fields that it knows, so the rest stay 0.
    return readRecord(status, [&](PortTestStatus* record) { return cnaGetPortTestStatus(test, record); });
}

Status cnainterface_destroyPortTest(CNA_TEST_HANDLE test)
{
    return callLibrary([&] { return cnaDestroyPortTest(test); });
}

LibraryStatus cnainterface_getBeaconStatus(CNA_PORT_HANDLE port, std::uint32_t& state)
{
    return readWord(state, [&] { return cnaGetPortBeaconStatus(port, &state); });
}

LibraryStatus cnainterface_setBeaconStatus(CNA_PORT_HANDLE port, bool on)
{
    return changeHost([&] { return cnaSetPortBeaconStatus(port, on ? CNA_BEACON_ON : CNA_BEACON_OFF); });
}

LibraryStatus cnainterface_getBoardTemperature(CNA_PORT_HANDLE port, std::int32_t& celsius)
{
    std::uint64_t temperature = 0;
    std::uint64_t reserved = 0;
    const LibraryStatus status = callLibrary([&] { return cnaGetBoardTemperature(port, &temperature, &reserved); });
    celsius = status == CLI_ERR_NONE ? static_cast<std::int32_t>(temperature) : 0;
    return status;
}

Status cnainterface_getDMIDiagTestCaps(CNA_PORT_HANDLE port, DMIDiagTestCaps& capabilities)
{
    return readRecord(capabilities, [&](DMIDiagTestCaps* record) { return cnaGetDMIDiagTestCaps(port, record); });
}

LibraryStatus cnainterface_getParsedTransceiverDMIData(CNA_PORT_HANDLE port, ParsedTransceiverDMIData& parsed)
{
    RawTransceiverDMIData raw{};
    return readRecord(
        parsed, [&](ParsedTransceiverDMIData* record) { return cnaGetParsedTransceiverDMIData(port, &raw, record); });
}

void cnainterface_getPortWOLFilters()
{
    traceEntry();
}

Status cnainterface_setParityControl(CNA_PORT_HANDLE port, std::uint32_t mode)
{
    return traceResult(changeHost([&] { return cnaSetParityControl(port, mode); }));
}

Status cnainterface_getParityInfo(CNA_PORT_HANDLE port, ParityInfo& info)
{
    return traceResult(readRecord(info, [&](ParityInfo* record) { return cnaGetParityInfo(port, record); }));
}

Status cnainterface_getetFirmwareDump(CNA_PORT_HANDLE port, const std::string& path, std::uint64_t* dumpSize,
                                      std::uint64_t* dumpType, std::uint64_t* reserved)
{
    const auto traceValues = [&] {
        traceDumpValue("dumpSize", dumpSize);
        traceDumpValue("dumpType", dumpType);
        traceDumpValue("reserved", reserved);
    };
    const auto dump = [&] {
        trace("Passing to cnaGetFirmwareDump: portHandle = %lld; minidump_file = %s \n", port, path);
        traceValues();
        const CNA_STATUS status = cnaGetFirmwareDump(port, path.c_str(), dumpSize, dumpType, reserved);
        trace("After calling cnaGetFirmwareDump: portHandle = %lld; minidump_file = %s \n", port, path);
        traceValues();
        return status;
    };
    const bool forced = dumpType != nullptr && *dumpType == CNA_DUMP_FORCED;
    return forced ? changeHost(dump) : callLibrary(dump);
}

Status cnainterface_GetFwMiniDumpState(CNA_PORT_HANDLE port, std::uint32_t& state)
{
    return readWord(state, [&] { return cnaGetFwMiniDumpState(port, &state); });
}

Status cnainterface_SetFwMiniDumpState(CNA_PORT_HANDLE port, std::uint32_t state)
{
    return changeHost([&] { return cnaSetFwMiniDumpState(port, state); });
}

Status cnainterface_GetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, std::uint32_t& mask)
{
    return readWord(mask, [&] { return cnaGetFwMiniDumpCaptureMask(port, &mask); });
}

Status cnainterface_SetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, std::uint32_t mask)
{
    return changeHost([&] { return cnaSetFwMiniDumpCaptureMask(port, mask); });
}
