// The test that comes before every use of a port's statistics or DCBx data.
#pragma once

// Takes kCurrentInstance too. A port whose FCoE driver is missing or disabled gets a warning; without a current port,
// or for an instance that does not exist, the answer is a silent false. Callers answer CLI_ERR_CLI_STATS_UNAVAILABLE.
bool statistics_are_available(int instance);
