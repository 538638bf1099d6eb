// The displays of an adapter's physical functions and of a port's virtual functions.
#pragma once

#include "vantrel/sriov/sriovPort.h"

// Every PCI function of the port's adapter, and the result line.
Status nicsriov2_display_Pysical_Function_Information(int instance);

// The result line alone.
Status nicsriov2_display_Virtual_Function_Information();

// A selection counts the functions found, whichever slots they are in.
Status nicsriov2_SRIOVDisplayVirtualFunctionList(int instance, Selection selection);
Status nicsriov2_sriov_SRIOVDisplayVirtualFunctionDetails(int instance, Selection selection);

void nicsriov2_DisplayVFInfoLine(const Port& port);

// The lines of the details that show a virtual function's bandwidths, address and anti-spoofing check.
void showVfSettings(TraceLevel level, const SriovVfInfo& vf);
