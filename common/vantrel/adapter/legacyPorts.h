// The port objects of the older port model. Nothing creates one any more, so all 32 slots are always empty; the menus
// and the older commands still consult them and rely on the answers for an empty slot.
#pragma once

#include "core/status.h"

#include <array>
#include <ctime>
#include <optional>
#include <string>

constexpr int kLegacySlotCount = 32;

struct CnaPortObject;

struct CnaAdapterObject {
    std::array<const CnaPortObject*, 2> ports{};
};

struct CnaPortObject {
    std::uint32_t instance = 0;
    std::uint32_t device = 0;
    std::optional<std::array<std::uint32_t, 3>> pendingChanges; // the first and third word mark firmware changes
    const CnaAdapterObject* adapter = nullptr;
    std::string serialNumber;
    std::string name;
    std::string model;
    std::uint32_t portNumber = 0;
    std::optional<std::time_t> bootTime; // where the adapter reports one
};

inline std::array<const CnaPortObject*, kLegacySlotCount> cna_port_table{};
inline int current_port_slot = 0;

void CNA_setCurrenPorttInstance(int slot);

// Null for an empty slot and for a number that is no slot.
const CnaPortObject* CNA_getPort(int slot);
const CnaPortObject* CNA_getCurrentPort();

std::uint32_t PORT_GetDevice(int slot);
bool PORT_checkForChanges(int slot);
void PORT_askToSaveChanges(int slot);
Status CNA_SaveCNASettings(int slot);
void CNA_cleanup();
