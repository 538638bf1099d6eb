/* The PCI ids by which adapter families and boards are told apart. */
#ifndef NETPMXAPI_DEVICE_IDS_H
#define NETPMXAPI_DEVICE_IDS_H

#include <stdint.h>

#define CNA_VENDOR_ID 0x7A31u

/* A family is a run of consecutive device ids. */
#define CNA_DEVICE_ID_BRANNOT_FIRST 0x3210u
#define CNA_DEVICE_ID_BRANNOT_LAST 0x3211u
#define CNA_DEVICE_ID_K5K_FIRST 0x4710u
#define CNA_DEVICE_ID_K5K_LAST 0x4713u
#define CNA_DEVICE_ID_ROVIN_FIRST 0x4750u
#define CNA_DEVICE_ID_ROVIN_LAST 0x4753u
#define CNA_DEVICE_ID_TAMSA_FIRST 0x4810u
#define CNA_DEVICE_ID_TAMSA_LAST 0x4813u

/* The subsystem id of the maker's own boards. */
#define CNA_SUBSYSTEM_ID_STANDARD 0x0A01u

/* The subsystem ids of the Abex Quarel boards, K5K boards whose subsystem vendor is CNA_VENDOR_ID. */
static const uint16_t CNA_ABEX_QUAREL_BOARD_IDS[4] = {0x0B41, 0x0B42, 0x0B45, 0x0B46};

typedef struct CNA_BOARD_ID {
    uint16_t SubSystemID;
    uint16_t SubVendorID;
    uint16_t DeviceID;
    uint16_t VendorID;
} CNA_BOARD_ID;

/* The boards made for the partner Pontis. */
static const CNA_BOARD_ID CNA_PONTIS_BOARDS[8] = {
    {0x0C71, CNA_VENDOR_ID, CNA_DEVICE_ID_K5K_FIRST, CNA_VENDOR_ID},
    {0x0C72, CNA_VENDOR_ID, CNA_DEVICE_ID_K5K_LAST, CNA_VENDOR_ID},
    {0x0C73, CNA_VENDOR_ID, CNA_DEVICE_ID_ROVIN_FIRST, CNA_VENDOR_ID},
    {0x0C74, CNA_VENDOR_ID, CNA_DEVICE_ID_ROVIN_LAST, CNA_VENDOR_ID},
    {0x0C75, CNA_VENDOR_ID, CNA_DEVICE_ID_TAMSA_FIRST, CNA_VENDOR_ID},
    {0x0C76, CNA_VENDOR_ID, CNA_DEVICE_ID_TAMSA_FIRST, CNA_VENDOR_ID},
    {0x0C77, CNA_VENDOR_ID, CNA_DEVICE_ID_TAMSA_LAST, CNA_VENDOR_ID},
    {0x0C78, CNA_VENDOR_ID, CNA_DEVICE_ID_TAMSA_LAST, CNA_VENDOR_ID},
};

#endif
