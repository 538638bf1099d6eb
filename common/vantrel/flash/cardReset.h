// Resetting a card to activate what was written to it, and the rule that protects the card the host boots from.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// False also where the configuration suppresses the reset of this adapter.
bool image_is_card_reset_supported(int instance);

// Nothing when the adapter does not tell.
std::optional<AdapterBootInfo> readBootInfo(const Port& port);
bool image_boot_info_supported(int instance);

// False when the host boots through the adapter, over iSCSI or Fibre Channel.
bool image_allowReset(const AdapterBootInfo& boot);

// The two readings of boot settings that are unknown: the first forbids the reset, the second, which serves the
// updates that nobody attends, allows it. Both trace their verdict.
bool allowsAttendedReset(const std::optional<AdapterBootInfo>& boot);
bool allowsUnattendedReset(const std::optional<AdapterBootInfo>& boot);

// An update that nobody attends ends with a reset of the port's card when one is asked for: the card supports it, and
// its boot settings allow it.
bool resetsAfterUnattendedUpdate(const Port& port);

// The boot settings can be read, and allow a reset.
bool image_allow_reset_from_SAN(int instance);

// For a caller that has made both tests. In interactive mode a reset reloads the port model.
Status resetChip(const Port& port);

// Takes kCurrentInstance too. A card that cannot or must not be reset is left alone, with status 0.
Status image_card_reset_by_instance(int instance);

void image_print_reboot_banner();
