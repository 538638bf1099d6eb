// The drivers and utilities that are installed on the host.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <cstring>

using namespace sim;

namespace {

struct Driver {
    const char* key;
    uint32_t type;
    bool loadedByDefault;
    const char* title;
    const char* defaultFileName;
    const char* defaultVersion;

    Node node() const { return host()["drivers"][key]; }
    bool loaded() const { return loadedByte() != 0; }
    uint8_t loadedByte() const { return node().flag("loaded", loadedByDefault); }

    // A driver that is not loaded has no details but those that the state gives it.
    std::string detail(const char* name, const char* fallback) const
    {
        return node().get(name, loaded() ? fallback : "");
    }
    std::string fileName() const { return detail("fileName", defaultFileName); }
    std::string version() const { return detail("version", defaultVersion); }
    std::string date() const { return detail("date", "03/18/2024"); }
};

constexpr Driver kNic{"nic", CNA_DRIVER_NIC, true, "Morvek Ethernet Driver", "mvnd64.sys", "5.3.12.1"};
constexpr Driver kFcoe{"fcoe", CNA_DRIVER_FCOE, true, "Morvek FCoE Driver", "mvfcoe.sys", "3.2.7.4"};
constexpr Driver kIscsi{"iscsi", CNA_DRIVER_ISCSI, false, "Morvek iSCSI Driver", "mviscsi.sys", "2.6.1.9"};
constexpr Driver kFirstFamily{"firstFamily", CNA_DRIVER_TEAMING, false, "Morvek VLAN/Teaming Driver",
                              "mvvt.sys",    "1.4.2.6"};
constexpr Driver kSecondFamily{"secondFamily", CNA_DRIVER_TEAMING, true, "Morvek IM Driver", "mvim.sys", "2.1.5.3"};

const Driver& teamingDriver()
{
    return kSecondFamily.loaded() ? kSecondFamily : kFirstFamily;
}

IfDriver describe(std::string_view provider, std::string_view name, std::string_view fileName, std::string_view version,
                  std::string_view date)
{
    IfDriver record{};
    setText(record.Provider, provider);
    setText(record.Name, name);
    setText(record.FileName, fileName);
    setText(record.Version, version);
    setText(record.Date, date);
    return record;
}

IfDriver driverOf(const Interface& user)
{
    if (user.kind == InterfaceKind::Foreign)
        return describe("Oltrane", "Oltrane Gigabit Driver", "olgbe.sys", "7.0.4.2", "09/02/2023");
    const Driver& driver = user.port ? kNic : teamingDriver();
    return describe("Morvek", driver.title, driver.fileName(), driver.version(), driver.date());
}

} // namespace

bool sim::fcoeDriverPresent()
{
    return kFcoe.loaded();
}

bool sim::teamingDriverPresent()
{
    return kFirstFamily.loaded() || kSecondFamily.loaded();
}

void sim::fillDriverVersions(const Adapter& adapter, AdapterProperties& properties)
{
    setText(properties.DriverInformation, kNic.title);
    setText(properties.DriverName, kNic.fileName());
    setText(properties.DriverVersion, adapter.get("driverVersion", kNic.version()));
    setText(properties.FCoEDriverVersion, kFcoe.version());
    setText(properties.FCoELibraryVersion, kFcoe.detail("libraryVersion", "1.8.3.0"));
    setText(properties.VTDriverVersion, teamingDriver().version());
    setText(properties.VTDriverName, teamingDriver().fileName());
}

CNA_STATUS cnaGetIfDriver(const char* name, IfDriver* driver)
{
    return Call(__func__).needs(driver).onInterface(name, [&](const Interface& found) { *driver = driverOf(found); });
}

CNA_STATUS cnaGetMorvekDrivers(void* list, uint32_t* size)
{
    return Call(__func__).with("size", size ? *size : 0).needs(list, size).onHost([&] {
        std::vector<DriverListEntry> entries;
        for (const Driver* driver : {&kNic, &kFcoe, &kIscsi, &kFirstFamily, &kSecondFamily}) {
            if (driver->loaded())
                setText(entries.emplace_back(DriverListEntry{.DriverType = driver->type}).Name, driver->title);
        }
        const DriverListHeader header{.is5XDriverInstalled = kNic.node().get("windows5x", false),
                                      .Count = static_cast<uint32_t>(entries.size())};

        const auto needed = static_cast<uint32_t>(sizeof header + entries.size() * sizeof(DriverListEntry));
        if (*size < needed) {
            *size = needed;
            return CNA_STATUS_BUFFER_TOO_SMALL;
        }
        std::memcpy(list, &header, sizeof header);
        if (!entries.empty())
            std::memcpy(static_cast<std::byte*>(list) + sizeof header, entries.data(), needed - sizeof header);
        return CNA_STATUS_SUCCESS;
    });
}

CNA_STATUS cnaGetVTDriverInfo(VTDriverInfo* info, uint8_t refresh)
{
    return Call(__func__).with("refresh", refresh).refreshing(refresh).needs(info).onHost([&] {
        *info = {.DriverLoaded = kFirstFamily.loadedByte(), .IMDriverLoaded = kSecondFamily.loadedByte()};
        setText(info->DriverVersion, kFirstFamily.version());
        setText(info->DriverFileName, kFirstFamily.fileName());
        setText(info->DriverDate, kFirstFamily.date());
        setText(info->DriverPath, kFirstFamily.detail("path", R"(C:\Windows\System32\drivers\mvvt.sys)"));
        setText(info->IMDriverVersion, kSecondFamily.version());
        setText(info->IMDriverFileName, kSecondFamily.fileName());
        setText(info->IMDriverDate, kSecondFamily.date());
    });
}

CNA_STATUS cnaGetDriverUtilPath(const char* utility, char* path, uint32_t size)
{
    return Call(__func__).withText("utility", utility).needs(utility, path).onHost([&] {
        const std::string folder = host().get("utilityFolder", R"(C:\Program Files\Morvek)");
        return folder.empty() ? CNA_STATUS_MVNIC_NOT_FOUND : copyText(path, size, folder + '\\' + utility);
    });
}
