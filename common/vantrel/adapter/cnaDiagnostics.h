// The adapter library's port tests, beacon, sensors, parity and firmware dumps.
#pragma once

#include "vantrel/adapter/appCNAInterface.h"

// kind is one of CNA_EVENT_*.
Status cnainterface_registerForEvent(std::uint32_t kind, CNA_EVENT_CALLBACK callback);
Status cnainterface_unRegisterForEvent(std::uint32_t kind, CNA_EVENT_CALLBACK callback);

// The handle keeps what it held unless the library writes it, so that a mark can tell. The status goes to the library
// zeroed, and the fields that it does not write stay 0.
Status cnainterface_startPortTest(CNA_PORT_HANDLE port, PortTestRequest request, CNA_TEST_HANDLE& test);
LibraryStatus cnainterface_getPortTestStatus(CNA_TEST_HANDLE test, PortTestStatus& status);
Status cnainterface_destroyPortTest(CNA_TEST_HANDLE test);

// The state is CNA_BEACON_ON or CNA_BEACON_OFF.
LibraryStatus cnainterface_getBeaconStatus(CNA_PORT_HANDLE port, std::uint32_t& state);
LibraryStatus cnainterface_setBeaconStatus(CNA_PORT_HANDLE port, bool on);

LibraryStatus cnainterface_getBoardTemperature(CNA_PORT_HANDLE port, std::int32_t& celsius);
Status cnainterface_getDMIDiagTestCaps(CNA_PORT_HANDLE port, DMIDiagTestCaps& capabilities);
LibraryStatus cnainterface_getParsedTransceiverDMIData(CNA_PORT_HANDLE port, ParsedTransceiverDMIData& parsed);

// The library does not offer the filters: this only traces.
void cnainterface_getPortWOLFilters();

// mode is one of CNA_PARITY_*.
Status cnainterface_setParityControl(CNA_PORT_HANDLE port, std::uint32_t mode);
Status cnainterface_getParityInfo(CNA_PORT_HANDLE port, ParityInfo& info);

// The three values go in and out, and may be null. Forcing a new dump disturbs the firmware, so it takes an
// administrator; anyone may fetch the dump that exists.
Status cnainterface_getetFirmwareDump(CNA_PORT_HANDLE port, const std::string& path, std::uint64_t* dumpSize,
                                      std::uint64_t* dumpType, std::uint64_t* reserved);

Status cnainterface_GetFwMiniDumpState(CNA_PORT_HANDLE port, std::uint32_t& state);
Status cnainterface_SetFwMiniDumpState(CNA_PORT_HANDLE port, std::uint32_t state);
Status cnainterface_GetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, std::uint32_t& mask);
Status cnainterface_SetFwMiniDumpCaptureMask(CNA_PORT_HANDLE port, std::uint32_t mask);
