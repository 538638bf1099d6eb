// What the OEM update mode does to whole cards from a file: flash update and validation, and board configuration.
#pragma once

#include "core/status.h"
#include "vantrel/adapter/appCNAInterface.h"

#include <string>

// On the card of one port, without a header or a summary.
LibraryStatus rztool_update_images_by_instance_implementation(int instance, const std::string& file, bool reset,
                                                              bool* resetUnknown = nullptr);
LibraryStatus rztool_validate_images_by_instance_implementation(int instance, const std::string& file);

// On every selected card, with a summary. None of them resets a card. A card that the file is not meant for is skipped,
// unless it was asked for by its subsystem ids.
Status rztool_update_mulitiple_cards(const std::string& file);
Status rztool_validate_mulitiple_cards(const std::string& file);
Status rztool_update_board_cfg(const std::string& file);
Status rztool_repair_board_cfg(const std::string& file);
