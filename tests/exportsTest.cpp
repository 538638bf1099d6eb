// The exported interface as a whole, and the exports that answer with a single fact.
#include "support/flashImages.h"
#include "support/vrelTest.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <set>
#include <span>
#include <type_traits>

namespace {

// Makes one argument out of the given number. Integral types take the number by cast, so -1
// becomes 4294967295 for a 32-bit unsigned parameter and 255 for an 8-bit one; other types are
// value-initialised, which gives null for a pointer.
template <typename T>
T careless(int number)
{
    // The choice has to be made at compile time, because a cast from int to a pointer type in the
    // branch not taken would not compile.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(number);
    else
        return T{};
}

// Every pointer is null, and every number is the given one.
template <typename Result, typename... Parameters>
void callCarelessly(Result (*function)(Parameters...), [[maybe_unused]] int number)
{
    // The pack yields one argument per parameter, and none for a function without parameters. The
    // result is dropped: the callers check only that the call comes back.
    function(careless<Parameters>(number)...);
}

// Exports of differing signatures fit one table because a lambda without captures hides the
// signature and converts to this plain function pointer.
struct Export {
    const char* name;
    void (*call)(int number);
};

// The build lists the functions that the public headers declare.
constexpr Export kExports[] = {
#define VREL_EXPORT(name) {#name, [](int number) { callCarelessly(name, number); }},
#include "exports.inc"
};

// The error stream names each export before it is called, so its last line tells which one crashed.
void callEveryExport(int number, const std::function<void()>& prepare)
{
    for (const Export& function : kExports) {
        // Runs before each call, not once, so that an export which changes or tears down the
        // library's state does not decide what the next one meets.
        prepare();
        std::fprintf(stderr, "%s\n", function.name);
        function.call(number);
    }
    vrel_Cleanup();
}

// An ASSERT leaves only this function. If initialising fails, the reload is skipped and the
// failure recorded, but the export that follows is still called.
void startAfresh()
{
    const InitRecord record{};
    ASSERT_EQ(vrel_Initialize(&record), 0u);
    ASSERT_EQ(vrel_ReLoadAdapters(&record), 0u);
}

using Exports = VrelTest;

// As an unsigned index, -1 is the largest value of its type, so this run exercises the range
// checks together with the null pointers.
TEST_F(Exports, AnswerNullPointersAndAnIndexOfMinusOne)
{
    inProcess([] { callEveryExport(-1, startAfresh); });
}

// Index 0 is a port that exists, so calls get past the index check and reach the handling of null
// pointers, which the run with -1 may not.
TEST_F(Exports, AnswerNullPointersOnARealPort)
{
    inProcess([] { callEveryExport(0, startAfresh); });
}

// The empty preparation leaves out initialising and loading the adapters, so exports meet the
// library without that state, and so does the closing cleanup.
TEST_F(Exports, AnswerBeforeStartUp)
{
    inProcess([] { callEveryExport(0, [] {}); });
}

TEST_F(Exports, TellTheFamiliesAndLinksOfPorts)
{
    host.set("/adapters/0/ports/1/link/status", "2");
    session([] {
        EXPECT_TRUE(vrel_isK5KPort(0) && vrel_isBrannotPort(6));
        // Port 4 exists but is not of the first family, and 8 lies past the last port; a question
        // about a family answers false for both rather than failing.
        EXPECT_FALSE(vrel_isK5KPort(6) || vrel_isBrannotPort(0) || vrel_isK5KPort(4) || vrel_isK5KPort(8));
        EXPECT_EQ(vrel_getBrannotPortsCount(), 2u);

        // Starts at a value that is neither 0 nor the 2 set on the host, so the 0 expected below
        // must have been written by the call.
        std::uint32_t up = 7;
        EXPECT_EQ(vrel_GetHBAPortLinkStatus(1, &up, 0), 0u);
        EXPECT_EQ(up, 0u);
        // The index is checked before the pointer: port 8 with a null pointer answers 103, while
        // port 0, which exists, gets as far as the pointer and answers 502.
        EXPECT_EQ(vrel_GetHBAPortLinkStatus(8, nullptr, 0), 103u);
        EXPECT_EQ(vrel_GetHBAPortLinkStatus(0, nullptr, 0), 502u);
    });
}

TEST_F(Exports, WriteTheirAnswersOnSuccessOnly)
{
    host.fail("cnaGetFwMiniDumpState", 14);
    session([] {
        constexpr std::uint32_t kUntouched = 77;
        std::uint32_t count = kUntouched;
        // Two refusals in a row, a null output record and a mode that is not implemented, share
        // one count, which must still be 77 after both. Only the accepted mode below replaces it,
        // with 8.
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, nullptr), 502u);
        const OutputRecord unknown{.mode = VREL_OUTPUT_NOT_IMPLEMENTED};
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, &unknown), 518u);
        EXPECT_EQ(count, kUntouched);
        const OutputRecord nowhere{.mode = VREL_OUTPUT_NONE};
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, &nowhere), 0u);
        EXPECT_EQ(count, 8u);

        std::uint32_t state = kUntouched;
        // The library's 14 is not passed through; the caller sees 102, and the state stays at 77.
        EXPECT_EQ(vrel_GetFwMiniDumpState(0, &state), 102u);
        EXPECT_EQ(state, kUntouched);

        char version[] = "kept";
        EXPECT_EQ(vrel_GetImageVersions("missing.img", version, sizeof version), 100u);
        EXPECT_STREQ(version, "kept");
    });
}

// The name of the first management function of the demo host.
std::string firstManagementFunction()
{
    // The call is given no capacity, only a pointer, so the buffer has room for the largest number
    // of functions. Use this only inside a session, as it calls the library.
    std::vector<NparMgmtFunction> functions(CNA_NPAR_MAX_MGMT_FUNCTIONS);
    std::uint32_t adapters = 0;
    std::uint32_t count = 0;
    EXPECT_EQ(vrel_NparGetMgmtFunc(functions.data(), &adapters, &count), 0u);
    return functions[0].Name;
}

// Gets the handle for port index 2 at the time of the call, so it belongs to the session in which
// the forwarder runs. Should that fail, the expectation records it and the handle is 0.
CNA_PORT_HANDLE sriovPort()
{
    std::uint32_t handle = 0;
    EXPECT_EQ(vrel_getNicPortHandle(2, &handle), 0u);
    return handle;
}

// A forwarder of a record, called on a record that the caller filled with a byte of its own; answers whether the
// record still holds only that byte.
struct Forwarded {
    const char* function; // of the adapter library, which the case makes fail
    VrelStatus (*call)(const std::string& managementFunction, std::span<std::byte> record);
};

// Narrows the record to the bytes of one T, for example 4 of 4096 for a 32-bit number. The record
// must be at least that large: the expectation reports a shorter one but does not stop the call.
template <typename T>
std::span<std::byte> asBytes(std::span<std::byte> record)
{
    EXPECT_GE(record.size(), sizeof(T));
    return record.first(sizeof(T));
}

// The string does double duty: it is the name under which the fault is set, and the key that a
// test below looks up to choose the expected outcome. Both must match it exactly.
const Forwarded kForwarded[] = {
    {"cnaNparGetPCIBusID",
     [](const std::string& name, std::span<std::byte> record) {
         return vrel_NparGetPCIBusID(name.c_str(),
                                     reinterpret_cast<std::uint32_t*>(asBytes<std::uint32_t>(record).data()));
     }},
    {"cnaGetNPARCount",
     [](const std::string& name, std::span<std::byte> record) {
         return vrel_GetNPARCount(name.c_str(),
                                  reinterpret_cast<std::uint32_t*>(asBytes<std::uint32_t>(record).data()));
     }},
    {"cnaNparGetPortMirrorConfig",
     [](const std::string& name, std::span<std::byte> record) {
         return vrel_NparGetPortMirrorConfig(name.c_str(), reinterpret_cast<NparPortMirrorConfig*>(record.data()));
     }},
    {"cnaGetAdapterVersions",
     [](const std::string&, std::span<std::byte> record) {
         return vrel_GetAdapterVersions_4Inst(0, reinterpret_cast<AdapterVersions*>(record.data()));
     }},
    {"cnaSRIOVGetPfInfo",
     [](const std::string&, std::span<std::byte> record) {
         return vrel_SRIOVGetPfInfo(sriovPort(), reinterpret_cast<SriovPfInfo*>(record.data()), nullptr);
     }},
    {"cnaSRIOVGetVfInfo",
     [](const std::string&, std::span<std::byte> record) {
         return vrel_SRIOVGetVfInfo(sriovPort(), 0, reinterpret_cast<SriovVfInfo*>(record.data()), nullptr);
     }},
    {"cnaNparGetNparConfig",
     [](const std::string& name, std::span<std::byte> record) {
         return vrel_NparGetNparConfig(name.c_str(), reinterpret_cast<NparConfig*>(record.data()));
     }},
    {"cnaNparGetPCIFunctionCapabilityMasks",
     [](const std::string& name, std::span<std::byte> record) {
         // The size is kept outside the record, so a change to it does not count as a write into
         // the caller's bytes.
         std::uint32_t size = 32;
         return vrel_NparGetPCIFunctionCapabilityMasks(name.c_str(), reinterpret_cast<std::uint32_t*>(record.data()),
                                                       &size);
     }},
    {"cnaGetSriovPhase2Caps",
     [](const std::string&, std::span<std::byte> record) {
         return vrel_GetSriovPhase2Caps(sriovPort(), reinterpret_cast<SriovPhase2Caps*>(record.data()));
     }},
};

// Differs from both 0x00 and 0xff, so zeros or a record with all bits set show up when copied over
// it. A 32-bit field full of it reads 0x4d4d4d4d.
constexpr std::byte kCallersByte{0x4d};

// Runs the forwarder on a record of the caller's byte, and answers its status and whether the record kept that byte.
std::pair<VrelStatus, bool> forward(const Forwarded& forwarded, const std::string& name)
{
    // The alignment lets the table's entries view these bytes as their record types. The array is
    // larger than the records need, and since all 4096 bytes are compared, a write past the end of
    // a record is noticed too.
    alignas(8) std::array<std::byte, 4096> record{};
    record.fill(kCallersByte);
    const VrelStatus status = forwarded.call(name, record);
    return {status, std::ranges::all_of(record, [](std::byte byte) { return byte == kCallersByte; })};
}

TEST_F(Exports, AForwarderWritesNothingIntoTheCallersRecordOnFailure)
{
    for (const Forwarded& forwarded : kForwarded) {
        // Faults stay on the host between sessions, so the previous forwarder's must be cleared,
        // and the new one set before the session starts.
        host.clearFaults();
        host.fail(forwarded.function, 14);
        session([&] {
            const std::string name = firstManagementFunction();
            const auto [status, kept] = forward(forwarded, name);
            EXPECT_EQ(status, CLI_ERR_CLI_PMXFAIL) << forwarded.function;
            EXPECT_TRUE(kept) << forwarded.function;
        });
    }
}

// A record with a field that no answer holds with all bits set tells that the library left it unwritten, and fails as
// its siblings do; in any other record what the library left reads as zeros, never as the caller's bytes.
TEST_F(Exports, AForwarderTellsARecordThatTheLibraryLeftUnwritten)
{
    // These five must fail and keep the caller's bytes. The other four in the table must answer 0
    // and have overwritten them, with zeros.
    const std::set<std::string> marked = {"cnaNparGetPCIBusID", "cnaGetNPARCount", "cnaNparGetPortMirrorConfig",
                                          "cnaGetAdapterVersions", "cnaSRIOVGetPfInfo"};
    for (const Forwarded& forwarded : kForwarded) {
        host.clearFaults();
        // A fault of 0 makes the library function report success without filling in its record,
        // unlike the 14 used above, which reports an error.
        host.fail(forwarded.function, 0);
        session([&] {
            const std::string name = firstManagementFunction();
            const auto [status, kept] = forward(forwarded, name);
            if (marked.contains(forwarded.function)) {
                EXPECT_EQ(status, CLI_ERR_CLI_PMXFAIL) << forwarded.function;
                EXPECT_TRUE(kept) << forwarded.function;
            } else {
                EXPECT_EQ(status, 0u) << forwarded.function;
                EXPECT_FALSE(kept) << forwarded.function;
            }
        });
    }
    // With no fault set, the whole table must succeed. This shows that the failures above came
    // from the faults and not from the arguments the entries pass.
    host.clearFaults();
    session([] {
        const std::string name = firstManagementFunction();
        for (const Forwarded& forwarded : kForwarded)
            EXPECT_EQ(forward(forwarded, name).first, 0u) << forwarded.function;
    });
}

// The list of an image's adapters and its chip versions reach the caller only with an answer that wrote them; what a
// failure handed out is the library's to keep, and the caller's pointers stay as they were.
TEST_F(Exports, TheAdaptersOfAnImageAreHandedOverOnlyWhenTheLibraryWroteThem)
{
    const std::string image = makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST));
    struct Case {
        // Empty means no fault, so the library really answers; 14 is an error, and 0 is a success
        // that wrote nothing. The last two must look the same to the caller.
        std::optional<CNA_STATUS> fault;
        VrelStatus status;
    };
    for (const Case& given : {Case{std::nullopt, 0u}, Case{14, CLI_ERR_CLI_PMXFAIL}, Case{0, CLI_ERR_CLI_PMXFAIL}}) {
        host.clearFaults();
        if (given.fault)
            host.fail("cnaGetFlashImageSupportedAdaptersV3", *given.fault);
        session([&] {
            // The pointers start at locals of the caller, so a failed call can be recognised by
            // their addresses. EXPECT_EQ on the char pointers compares those addresses, not the
            // text.
            SupportedAdapter callersRow{};
            char callersText[] = "kept";
            SupportedAdapter* list = &callersRow;
            char* chips = callersText;
            std::uint32_t count = 77;
            const auto size = static_cast<std::uint32_t>(image.size());
            EXPECT_EQ(vrel_getFlashImageSupportedAdaptersV3(&list, &count, &chips, image.data(), size), given.status);
            if (given.status != 0u) {
                EXPECT_EQ(list, &callersRow);
                EXPECT_EQ(chips, callersText);
                EXPECT_EQ(count, 77u);
                // Leaves only this session's lambda, and does so before the frees below, which
                // must not be given the caller's own locals.
                return;
            }
            ASSERT_EQ(count, 1u);
            EXPECT_EQ(list[0].DeviceID, CNA_DEVICE_ID_K5K_FIRST);
            EXPECT_STREQ(chips, "A0,A1,B0,B2");
            // After a success the list and the chip text are two separate blocks that now belong
            // to the caller, and each goes back through vrel_cnaFreeMem.
            EXPECT_EQ(vrel_cnaFreeMem(list), 0u);
            EXPECT_EQ(vrel_cnaFreeMem(chips), 0u);
            EXPECT_EQ(vrel_getFlashImageSupportedAdaptersV3(&list, &count, nullptr, image.data(), size),
                      VREL_STATUS_INVALID_CALL_PARAMETER);
        });
    }
}

TEST_F(Exports, AVersionThatDoesNotFitTheBufferFails)
{
    std::filesystem::copy_file(VREL_SOURCE_DIR "/sim/samples/k5k.img", path("k5k.img"));
    session([] {
        char whole[16] = "kept";
        EXPECT_EQ(vrel_GetImageVersions("k5k.img", whole, sizeof whole), 0u);
        const std::size_t length = std::strlen(whole);
        ASSERT_GT(length, 2u);

        char small[16] = "kept";
        // The size counts the terminating null. A version of five characters fails with a size of
        // 5, leaving the buffer as it was, and fits exactly with 6.
        EXPECT_EQ(vrel_GetImageVersions("k5k.img", small, static_cast<std::int32_t>(length)), 100u);
        EXPECT_STREQ(small, "kept");
        EXPECT_EQ(vrel_GetImageVersions("k5k.img", small, static_cast<std::int32_t>(length + 1)), 0u);
        EXPECT_STREQ(small, whole);
    });
}

TEST_F(Exports, CountADriverAsInstalledWhenTheyCannotTell)
{
    // Without a fault the list can be read, and the iSCSI driver is reported as absent. That makes
    // the true answers below the effect of the fault alone.
    session([] {
        EXPECT_FALSE(vrel_isMorvekDriverInstalled_ISCSI());
        EXPECT_EQ(vrel_isVTDriverInstalled(), 182u);
    });
    // A list that the library did not write cannot tell either.
    for (const VrelStatus answer : {14u, 0u}) {
        host.clearFaults();
        host.fail("cnaGetMorvekDrivers", answer);
        session([] { EXPECT_TRUE(vrel_isMorvekDriverInstalled_ISCSI() && vrel_isMorvekDriverInstalled_NIC()); });
    }
}

// Sets one parameter at a time and then asks all 14 exports, so an export that reads another's
// parameter fails twice: silent for its own setting, and answering for the other.
TEST_F(Exports, ReportEachSwitchByItsOwnParameter)
{
    const std::pair<VrelStatus (*)(std::uint8_t*), std::string> switches[] = {
        {vrel_GetSuppressionCode_for_PerformLoopBackTest_for_K5K, "21 = 0x3"},
        {vrel_GetSuppressionCode_for_LowLevelRefresh, "23 = 0x1"},
        {vrel_GetSuppressionCode_for_NPAR, "24 = w"},
        {vrel_GetSuppressionCode_for_VLAN_Teaming, "25 = w"},
        {vrel_GetSuppressionCode_for_PerformFCoELoopBackTest, "27 = w"},
        {vrel_GetSuppressionCode_for_VLAN_Teaming_Win5x_Driver, "29 = 1"},
        {vrel_GetSuppressionCode_for_DCBxFunctionality, "30 = w"},
        {vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_Tamsa, "31 = w"},
        {vrel_GetSuppressionCode_External_Loopback_Functionality_For_Tamsa, "32 = w"},
        {vrel_GetSuppressionCode_Internal_Loopback_Functionality_For_K5K_Abex_Quarel, "33 = w"},
        {vrel_GetSuppressionCode_External_Loopback_Functionality_For_K5K_Abex_Quarel, "34 = w"},
        {vrel_GetSuppressionCode_Flash_Update_Functionality_For_Tamsa, "35 = w"},
        {vrel_GetSuppressionCode_for_IEEEDCBxFunctionality, "36 = w"},
        {vrel_GetSuppressionCode_SRIOV_Functionality_For_PontisAdapters, "38 = w"},
    };
    host.set("/drivers/nic/windows5x", "true");
    for (const auto& configured : switches) {
        // The number and value are appended to the common prefix, giving for instance
        // "van.trel.trace.generic.params.21 = 0x3". The file is written before the session starts.
        writeFile("vantrel.cfg", "van.trel.trace.generic.params." + configured.second);
        session([&] {
            for (const auto& [ask, setting] : switches) {
                // Neither 0 nor 1, so an export that leaves its answer unwritten fails whichever
                // of the two is expected.
                std::uint8_t off = 7;
                EXPECT_EQ(ask(&off), 0u);
                // The comparison yields 1 for the export whose setting is in the file and 0 for
                // the other 13.
                EXPECT_EQ(off, setting == configured.second) << configured.second << ", asking for " << setting;
            }
        });
    }
}

} // namespace
