// Resetting a card to activate what was written to it, and the rule that protects the card the host boots from.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// False also where the configuration suppresses the reset of this adapter.
bool image_is_card_reset_supported(int instance);

// Nothing when the adapter does not tell.
std::optional<AdapterBootInfo> readBootInfo(const Port& port);

// False when the host boots through the adapter, over iSCSI or Fibre Channel.
bool image_allowReset(const AdapterBootInfo& boot);

// The two readings of boot settings that are unknown: the first forbids the reset, the second, which serves the
// updates that nobody attends, allows it. Both trace their verdict.
bool allowsAttendedReset(const std::optional<AdapterBootInfo>& boot);
bool allowsUnattendedReset(const std::optional<AdapterBootInfo>& boot);

// An update that nobody attends ends with a reset of the port's card when one is asked for: the card supports it, and
// its boot settings allow it. Nothing when the library cannot tell one of the two.
std::optional<bool> resetsAfterUnattendedUpdate(const Port& port);

// Whether the boot settings allow a reset. Settings that cannot be read are reported on the error stream, and the
// status is the answer.
Status image_allow_reset_from_SAN(const Port& port, bool& allowed);

// For a caller that has asked checkCardReset. In interactive mode a reset reloads the port model.
Status resetChip(const Port& port);

// Why a card is left running, where it is.
enum class ResetRefusal { None, NotSupported, SwitchedOff, BootsFromCard };

// Asks whether the card may be reset. A query that fails is reported on the error stream, and its status is the
// answer: an unknown is never taken for a refusal or a permission.
Status checkCardReset(const Port& port, ResetRefusal& refusal);
void printResetRefusal(ResetRefusal refusal);

// Takes kCurrentInstance too. A card that cannot or must not be reset is left alone, says why, and answers 0.
Status image_card_reset_by_instance(int instance);

void image_print_reboot_banner();
