// The two commands that change settings by name: "-n" for a port, "-nh" for its adapter.
#pragma once

#include "framework/parseArgs.h"

Status cl2_SETCNAPORTCFG_params(Words words);
Status cl2_SETCNAPORTCFG();

Status cl2_validate_port_args_for_nh_or_ch_switch(Words words);
Status cl2_SETCNACFG();
