// The exported interface as a whole, and the exports that answer with a single fact.
#include "support/vrelTest.h"

#include <type_traits>

namespace {

template <typename T>
T careless(int number)
{
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(number);
    else
        return T{};
}

// Every pointer is null, and every number is the given one.
template <typename Result, typename... Parameters>
void callCarelessly(Result (*function)(Parameters...), [[maybe_unused]] int number)
{
    function(careless<Parameters>(number)...);
}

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
        prepare();
        std::fprintf(stderr, "%s\n", function.name);
        function.call(number);
    }
    vrel_Cleanup();
}

void startAfresh()
{
    const InitRecord record{};
    ASSERT_EQ(vrel_Initialize(&record), 0u);
    ASSERT_EQ(vrel_ReLoadAdapters(&record), 0u);
}

using Exports = VrelTest;

TEST_F(Exports, AnswerNullPointersAndAnIndexOfMinusOne)
{
    inProcess([] { callEveryExport(-1, startAfresh); });
}

TEST_F(Exports, AnswerNullPointersOnARealPort)
{
    inProcess([] { callEveryExport(0, startAfresh); });
}

TEST_F(Exports, AnswerBeforeStartUp)
{
    inProcess([] { callEveryExport(0, [] {}); });
}

TEST_F(Exports, TellTheFamiliesAndLinksOfPorts)
{
    host.set("/adapters/0/ports/1/link/status", "2");
    session([] {
        EXPECT_TRUE(vrel_isK5KPort(0) && vrel_isBrannotPort(6));
        EXPECT_FALSE(vrel_isK5KPort(6) || vrel_isBrannotPort(0) || vrel_isK5KPort(4) || vrel_isK5KPort(8));
        EXPECT_EQ(vrel_getBrannotPortsCount(), 2u);

        std::uint32_t up = 7;
        EXPECT_EQ(vrel_GetHBAPortLinkStatus(1, &up, 0), 0u);
        EXPECT_EQ(up, 0u);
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
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, nullptr), 502u);
        const OutputRecord unknown{.mode = VREL_OUTPUT_NOT_IMPLEMENTED};
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, &unknown), 518u);
        EXPECT_EQ(count, kUntouched);
        const OutputRecord nowhere{.mode = VREL_OUTPUT_NONE};
        EXPECT_EQ(vrel_GetDiscoveredAdaptersInfoFormatted(&count, &nowhere), 0u);
        EXPECT_EQ(count, 8u);

        std::uint32_t state = kUntouched;
        EXPECT_EQ(vrel_GetFwMiniDumpState(0, &state), 102u);
        EXPECT_EQ(state, kUntouched);

        char version[] = "kept";
        EXPECT_EQ(vrel_GetImageVersions("missing.img", version, sizeof version), 100u);
        EXPECT_STREQ(version, "kept");
    });
}

TEST_F(Exports, CountADriverAsInstalledWhenTheyCannotTell)
{
    session([] {
        EXPECT_FALSE(vrel_isMorvekDriverInstalled_ISCSI());
        EXPECT_EQ(vrel_isVTDriverInstalled(), 182u);
    });
    host.fail("cnaGetMorvekDrivers", 14);
    session([] { EXPECT_TRUE(vrel_isMorvekDriverInstalled_ISCSI()); });
}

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
        writeFile("vantrel.cfg", "van.trel.trace.generic.params." + configured.second);
        session([&] {
            for (const auto& [ask, setting] : switches) {
                std::uint8_t off = 7;
                EXPECT_EQ(ask(&off), 0u);
                EXPECT_EQ(off, setting == configured.second) << configured.second << ", asking for " << setting;
            }
        });
    }
}

} // namespace
