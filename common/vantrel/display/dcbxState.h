// What a port's Data Center Bridging has negotiated, and how it is configured.
//
// A port whose family or capabilities rule a display out shows nothing and answers 0. The all-ports forms answer 187
// when any port failed.
#pragma once

#include <functional>

#include "core/appTrace.h"
#include "netpmxapi/dcbx.h"

// The negotiated state; not for the K5 generation.
Status dsp_dispaly_DCBX_by_instance(int instance);
Status dsp_display_DCBX_for_all_ports();

// The configuration; not for the Brannot family.
Status dsp_dispaly_DCBX_CFG_by_instance(int instance);
Status dsp_display_DCBX_CFG_for_all_ports();

// The IEEE configuration; for the Tamsa family only.
Status dsp_dispaly_IEEEDCBX_CFG_by_instance(int instance);
Status dsp_display_IEEEDCBX_CFG_for_all_ports();

// What is about to be written to the adapter, for the trace.
void traceDcbxConfig(const DCBXConfig& config);
void traceIeeeDcbxConfig(const DCBXConfig& config);

// The all-ports form of a DCBx display.
Status displayDcbxOfEachPort(Format banner, const std::function<Status(int instance)>& display);
