// Loading a flash image into a running adapter.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"
#include "vrel/flashResult.h"

#include <optional>
#include <string>

// The answer of an update that is given no file and cannot ask for one.
constexpr Status kNoImageGiven = 0xFFFFFFFF;

// Updates the port's adapter, with as many attempts as the configuration allows. In interactive mode the user names the
// file and decides on the reset. In no mode is a card reset that the host boots from. The result may be null;
// `resetUnknown`, when given, tells whether a reset was left out because the library could not tell if the card takes
// one.
LibraryStatus image_update_images_by_instance_implementation(int instance, const std::optional<std::string>& path,
                                                             bool reset, FlashUpdateResult* result,
                                                             bool* resetUnknown = nullptr);

Status image_update_images_by_instance(int instance, const std::optional<std::string>& path, bool reset);

// Answers the sum of the adapters' statuses.
Status image_update_images_for_all_adapters(const std::string& path, bool reset);

// The menu action, on the current port.
Status image_update_images_interactive();

// Only announces, for each port, that it is not implemented.
Status image_update_MPI_FW_for_all_ports();
