/*
 * Shows the DCBx TLVs of a port, either field by field or as raw bytes. Both by-instance functions
 * first go through checkTlvsOffered, telling it which capability flag to look at, then read
 * through the library, and print the header only once the read has succeeded. The detailed form
 * goes through the same data three times, for priority groups, for flow control and for
 * applications, with printTlv as the common frame. The all-ports forms take a filter from the
 * caller and leave the loop to displayDcbxOfEachPort.
 */
#include "vantrel/display/dcbxTlvs.h"

#include "vantrel/adapter/cnaDcbx.h"
#include "vantrel/adapter/portActions.h"
#include "vantrel/display/availability.h"
#include "vantrel/display/dcbxState.h"
#include "vantrel/settings/portSupport.h"

namespace {

constexpr Format kBanner = "\n=== Display Port DCBX TLV Information for %lld. CNA Port Index ===\n";
constexpr Format kNoTrafficClasses = "\n   Number of Traffic Classes Supported:N/A\n";
constexpr Format kDataHeading = "\nDCBX Parameter Data\n";

struct ParameterSet {
    std::string_view name;
    // A pointer to member, so that printTlv can run one body over the current, local and remote
    // sets.
    DCBXParams DCBXTLVParams::*params;
};

constexpr ParameterSet kSets[] = {
    {"Current", &DCBXTLVParams::Current}, {"Local", &DCBXTLVParams::Local}, {"Remote", &DCBXTLVParams::Remote}};

std::string_view yesOrNo(bool value)
{
    return value ? "Yes" : "No";
}

Status checkTlvsOffered(int instance, std::uint8_t DCBXCapabilities::*capability)
{
    if (const Status status = checkPortInstance(instance); status != CLI_ERR_NONE)
        return status;
    if (!statistics_are_available(instance))
        return CLI_ERR_CLI_STATS_UNAVAILABLE;

    DCBXCapabilities capabilities{};
    if (const Status status = readDcbxCapabilitiesToShow(instance, capabilities); status != CLI_ERR_NONE)
        return status;
    // A port without the capability ends in kFailed, unlike in the configuration displays of
    // dcbxState.cpp, where that is a success. Only the trace gives the reason.
    if (capabilities.*capability == 1)
        return CLI_ERR_NONE;
    trace("This port does not have the DCBX TLV capability\n");
    return kFailed;
}

// Alone among the displays, this one counts the ports from 0.
void printHeader(int instance)
{
    const std::string rule(69, '-');
    print("%s\n", rule);
    print("DCBX Parameters Details for CNA instance %d - \n", instance);
    print("%s\n", rule);
    print("\nDCBX TLV (Type-Length-Value) Data\n");
    print("===================================\n");
}

// Two priorities share a byte of the TLV, and are shown as they lie in it.
void dsp_display_tlv_pg_block(const DCBXParams& params)
{
    print(kDataHeading);
    // The higher priority of each pair is printed first: 1 then 0, next 3 then 2.
    // CNA_PRIORITY_COUNT must be even, or even + 1 would go past the last priority.
    for (std::uint32_t even = 0; even < CNA_PRIORITY_COUNT; even += 2) {
        for (const std::uint32_t priority : {even + 1, even})
            print("   Priority Group ID of Priority %u:%d\n", priority, params.Priorities[priority].PriorityGroup);
        print("\n");
    }
    for (std::uint32_t group = 0; group < CNA_PRIORITY_COUNT; ++group)
        print("   Priority Group %u Percentage:%d\n", group, params.Groups[group].BandwidthPercent);
    print(kNoTrafficClasses);
}

void dsp_display_tlv_pfc_block(const DCBXParams& params)
{
    print(kDataHeading);
    for (std::uint32_t priority = 0; priority < CNA_PRIORITY_COUNT; ++priority)
        print("   PFC Enabled on Priority %u:%s\n", priority, yesOrNo(params.Priorities[priority].PfcEnabled));
    print(kNoTrafficClasses);
}

void dsp_display_tlv_app_block(const DCBXParams& params)
{
    for (const DCBXApplication& application : params.Applications) {
        // An entry with protocol ID 0 is treated as empty and skipped; when all of them are, the
        // set ends without any application lines.
        if (application.ProtocolId == 0)
            continue;
        print("\n   Application Protocol ID : 0x%X\n", application.ProtocolId);
        trace("   Application Protocol ID : %d\n", application.ProtocolId);
        print(kDataHeading);
        trace(" Value in tlv->app[i].UserPriority8021Q is %d\n", application.UserPriority8021Q);
        // Each bit of the value stands for the priority of the same number: with 0x08, shifting by
        // 3 leaves 1, so priority 3 shows Yes and the others No.
        for (std::uint32_t bit = 0; bit < CNA_PRIORITY_COUNT; ++bit)
            print("   Bit %d Protocol traffic enabled on Priority %d: %s\n", bit, bit,
                  yesOrNo((application.UserPriority8021Q >> bit & 1) != 0));
    }
}

void printTlv(const DCBXTLVParams& tlvs, void (*printBlock)(const DCBXParams&))
{
    print("DCBX Parameter Type and Length\n");
    print("DCBX Parameter Length: N/A\n");
    print("DCBX Parameter Type: N/A\n");
    for (const ParameterSet& set : kSets) {
        print("\nDCBX Parameter Information\n");
        print("   Parameter Type: %s\n", set.name);
        print("   Pad Byte Present: %s\n", "N/A");
        print("   DCBX Parameter Valid: %s\n", yesOrNo((tlvs.*set.params).Valid));
        printBlock(tlvs.*set.params);
    }
}

// The last line is filled up with zeroes.
void printBytes(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kBytesPerLine = 8;
    // Ten bytes give two lines, the second holding the last 2 bytes and six times 00. An empty
    // span prints nothing.
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        std::string line;
        // Runs to the full width of the line, so the index is compared with the size before a byte
        // is read.
        for (std::size_t at = start; at < start + kBytesPerLine; ++at)
            line += formatText("%02x ", at < bytes.size() ? bytes[at] : 0);
        print("%s\n", line);
    }
}

} // namespace

Status dsp_dispaly_TLVs_Details_by_instance(int instance)
{
    if (const Status status = checkTlvsOffered(instance, &DCBXCapabilities::GetDCBXTLVParams); status != CLI_ERR_NONE)
        return status;

    DCBXTLVParams tlvs{};
    // findPort can be dereferenced without a test because checkTlvsOffered has accepted the
    // instance. The library's status goes to the trace only; the caller gets kFailed.
    if (const Status status = cnainterface_getDCBxTLVDetailParams(findPort(instance)->handle(), tlvs);
        status != CLI_ERR_NONE) {
        trace("cnaGetDCBXTLVParams failed with %u\n", status);
        return kFailed;
    }

    printHeader(instance);
    printTlv(tlvs, dsp_display_tlv_pg_block);
    print("\n");
    printTlv(tlvs, dsp_display_tlv_pfc_block);
    print("\n");
    printTlv(tlvs, dsp_display_tlv_app_block);
    return CLI_ERR_NONE;
}

Status dsp_dispaly_TLVs_Raw_by_instance(int instance)
{
    if (const Status status = checkTlvsOffered(instance, &DCBXCapabilities::GetRawDCBXTLVParams);
        status != CLI_ERR_NONE)
        return status;

    std::vector<std::uint8_t> bytes;
    const Status status = cnainterface_getDCBxTLVRawParams(findPort(instance)->handle(), bytes);
    if (status != CLI_ERR_NONE) {
        trace("cnainterface_getDCBxTLVRawParams failed with %u\n", status);
        return kFailed;
    }
    trace("cnainterface_getDCBxTLVRawParams succeeded with %u\n", status);

    printHeader(instance);
    printBytes(bytes);
    return CLI_ERR_NONE;
}

namespace {

Status displayEachShownPort(bool (*shown)(int instance), Status (*display)(int instance))
{
    // A port that could not be read is named under no banner, as the ports that are not shown have none either.
    return displayDcbxOfEachPort({}, [=](int instance) {
        // A port that is filtered out counts as a success, so it does not turn the all-ports
        // answer into a failure.
        if (!shown(instance))
            return CLI_ERR_NONE;
        // Printed before display makes its own checks, so a port that is then refused still has
        // its banner.
        print(kBanner, instance + 1);
        return display(instance);
    });
}

} // namespace

Status dsp_display_TLVs_Details_for_all_ports(bool (*shown)(int instance))
{
    return displayEachShownPort(shown, dsp_dispaly_TLVs_Details_by_instance);
}

Status dsp_display_TLVs_Raw_for_all_ports(bool (*shown)(int instance))
{
    return displayEachShownPort(shown, dsp_dispaly_TLVs_Raw_by_instance);
}
