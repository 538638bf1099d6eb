// What can be asked of a port, or done to it, with nothing but its handle.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// 113 when there is no such port; the status of the read when the adapter does not tell.
LibraryStatus conf_get_port_capabilities_CNA_DCBx_CAPABILITIES(int instance, DCBXCapabilities& capabilities);

// The same for a display: a record that cannot be read is named on the error stream with the library's text.
Status readDcbxCapabilitiesToShow(int instance, DCBXCapabilities& capabilities);

// Each prints its outcome. The all-ports forms answer the sum of the statuses.
Status nicadapter_dcbx_reset_by_instance(int instance);
Status nicadapter_dcbx_enable_by_instance(int instance);
Status nicadapter_dcbx_disable_by_instance(int instance);
Status nicadapter_dcbx_reset_for_all_ports();
Status nicadapter_dcbx_enable_for_all_ports();
Status nicadapter_dcbx_disable_for_all_ports();

// Says that the switch does nothing, and answers 190 so that no script takes it for done.
Status PORT_DCB_NotImplementedYet();

// The loopback test is internal, unless the port offers only the external one.
void set_loopback_active_defaults(const Port& port);
void ping_set_defaults(PortRecord& record);
