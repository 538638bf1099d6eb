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

// For an answer of one word: the mark tells one that the library did not write.
template <typename Call>
Status readWord(std::uint32_t& word, Call call, Caller caller = {})
{
    word = kUnfilled<std::uint32_t>;
    const Status status = callLibrary(call, caller);
    if (status == CLI_ERR_NONE && word == kUnfilled<std::uint32_t>) {
        word = 0;
        return unfilledRecord(caller);
    }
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

Status cnainterface_getPortTestStatus(CNA_TEST_HANDLE test, PortTestStatus& status)
{
    return callLibrary([&] { return cnaGetPortTestStatus(test, &status); });
}

Status cnainterface_destroyPortTest(CNA_TEST_HANDLE test)
{
    return callLibrary([&] { return cnaDestroyPortTest(test); });
}

Status cnainterface_getBeaconStatus(CNA_PORT_HANDLE port, std::uint32_t& state)
{
    return readWord(state, [&] { return cnaGetPortBeaconStatus(port, &state); });
}

Status cnainterface_setBeaconStatus(CNA_PORT_HANDLE port, bool on)
{
    return changeHost([&] { return cnaSetPortBeaconStatus(port, on ? CNA_BEACON_ON : CNA_BEACON_OFF); });
}

Status cnainterface_getBoardTemperature(CNA_PORT_HANDLE port, std::int32_t& celsius)
{
    std::uint64_t temperature = kUnfilled<std::uint64_t>;
    std::uint64_t reserved = 0;
    Status status = callLibrary([&] { return cnaGetBoardTemperature(port, &temperature, &reserved); });
    if (status == CLI_ERR_NONE && temperature == kUnfilled<std::uint64_t>)
        status = unfilledRecord();
    celsius = status == CLI_ERR_NONE ? static_cast<std::int32_t>(temperature) : 0;
    return status;
}

Status cnainterface_getDMIDiagTestCaps(CNA_PORT_HANDLE port, DMIDiagTestCaps& capabilities)
{
    const Status status = callLibrary([&] { return cnaGetDMIDiagTestCaps(port, markedThroughout(capabilities)); });
    if (status == CLI_ERR_NONE && isStillMarked(capabilities)) {
        capabilities = {};
        return unfilledRecord();
    }
    return status;
}

Status cnainterface_getParsedTransceiverDMIData(CNA_PORT_HANDLE port, ParsedTransceiverDMIData& parsed)
{
    RawTransceiverDMIData raw{};
    // Any one reading may take any value, so all of them are marked at once.
    return readMarkedThroughout(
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
    return traceResult(readMarkedThroughout(info, [&](ParityInfo* record) { return cnaGetParityInfo(port, record); }));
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
