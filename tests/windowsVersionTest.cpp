/*
 * Pins the texts that windowsName and windowsVersionText build from a set of Windows facts, and
 * the inputs for which they give none. A table drives the name checks, single expectations the
 * version checks; a field left out keeps its default.
 */
#include "core/windowsVersion.h"

#include <gtest/gtest.h>

namespace {

using os::Architecture;
using os::Platform;

TEST(WindowsVersion, ReleasesAreNamed)
{
    const struct {
        os::WindowsFacts windows;
        Architecture architecture;
        // Compared character by character, so doubled and tripled spaces count. Product code 999
        // adds no edition, Datacenter wins when the Enterprise bit is set too, and 4.10 with " A"
        // becomes 98 SE with no architecture behind it.
        const char* name;
    } cases[] = {
        {{.majorVersion = 6, .minorVersion = 3, .productCode = 8},
         Architecture::X64,
         "Microsoft Windows Server 2012 R2 Datacenter 64-bit  x64"},
        {{.majorVersion = 6, .minorVersion = 1, .workstation = true, .productCode = 1},
         Architecture::X86,
         "Microsoft Windows 7 Ultimate  32-bit  x86"},
        {{.majorVersion = 6, .productCode = 999}, Architecture{12}, "Microsoft Windows Server 2008  x64"},
        {{.majorVersion = 5,
          .minorVersion = 2,
          .suites = os::kSuiteEnterprise | os::kSuiteDatacenter,
          .serverR2 = true},
         Architecture::Ia64,
         "Microsoft Windows Server 2003 R2 Datacenter Itanium  IA64"},
        {{.majorVersion = 5, .minorVersion = 2, .suites = os::kSuiteStorageServer},
         Architecture::X64,
         "Microsoft Windows Storage Server 2003 Standard  x64"},
        {{.majorVersion = 5, .minorVersion = 2, .workstation = true},
         Architecture::X64,
         "Microsoft Windows XP Professional   x64"},
        {{.majorVersion = 4, .registryProductType = "ServerNT"}, Architecture::X86, "Windows NT Server  x86"},
        {{.platform = Platform::Windows9x, .majorVersion = 4, .minorVersion = 10, .servicePack = " A"},
         Architecture::X86,
         "Microsoft Windows 98 SE"},
    };
    for (const auto& [windows, architecture, name] : cases)
        EXPECT_EQ(windowsName(windows, architecture), name);
    // A platform of 3 gives no name at all, not a fallback text.
    EXPECT_FALSE(windowsName({.platform = Platform{3}}, Architecture::X64));
}

TEST(WindowsVersion, TheVersionTextEndsAfterServer2012)
{
    EXPECT_EQ(windowsVersionText({.majorVersion = 4, .build = 1381, .servicePack = "SP6"}), "4.0 SP6 (Build 1381)");
    // Unlike 4.0 above, 6.1 drops the version number and begins with the service pack.
    EXPECT_EQ(
        windowsVersionText({.majorVersion = 6, .minorVersion = 1, .build = 7601, .servicePack = "Service Pack 1"}),
        "Service Pack 1 (Build 7601)");
    EXPECT_EQ(windowsVersionText({.majorVersion = 6, .minorVersion = 2, .build = 9200}), "Build 9200");
    EXPECT_FALSE(windowsVersionText({.majorVersion = 6, .minorVersion = 3}));
    // A minor version of 0 does not make 10 count as earlier than 6.2.
    EXPECT_FALSE(windowsVersionText({.majorVersion = 10}));
}

} // namespace
