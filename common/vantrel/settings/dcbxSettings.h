// Editing a port's DCBx and IEEE DCBx settings, and writing them to the adapter.
//
// All take kCurrentInstance too. A port that does not offer the settings is left alone, with status 0.
#pragma once

#include "vantrel/adapter/nicAdapter.h"

// The editors prompt in every mode. A value that is refused three times stays as it was; the status is that of the
// last row.
Status conf_DCBxConfiguredPortSettings(int instance);
Status conf_IEEEDCBxConfiguredPortSettings(int instance);

// The adapter holds both kinds in one record; each save leaves the other kind as the adapter has it.
Status conf_DCBxConfig_SAVE(int instance);
Status conf_IEEEDCBxConfig_SAVE(int instance);

// Copy the port's working settings of one kind into the adapter library's record.
void putDcbxSettings(const Port& port, DCBXConfig& config);
void putIeeeDcbxSettings(const Port& port, DCBXConfig& config);

// 0 when the port's settings were read with the port, or it does not give them. Otherwise says on the error stream
// that they could not be read, and answers the status of that read: the working settings are then not the port's.
Status checkDcbxSettingsRead(const Port& port);
