// The older commands that save, import, restore and set the configuration of a legacy port object.
#pragma once

#include "framework/parseArgs.h"

// The first word, which must be there, is a slot from 0.
Status cl_ReqPort(Words words);

Status cfi_cl_restoreDefaults_params(Words words);
Status cfi_cl_restoreDefaults();

Status cfi_cl_saveHost_params(Words words);
Status cfi_cl_saveHost();

Status cl_importPort_params(Words words);
Status cl_importPort();

Status cl_SETCNACFG_params(Words words);
Status cl_SETCNACFG();

Status cl_GETCNACFG();
