// Saving teams and VLANs to a file, and restoring them.
//
// A record line has no room for names, the primary member or properties. Those follow it in a comment line, as the
// keys of the state; a file without such lines restores to the defaults.
#include "sim/library/call.h"
#include "sim/library/subjects.h"
#include "sim/library/teamModel.h"
#include "sim/platform/platform.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

using namespace sim;
using nlohmann::json;

namespace {

using Texts = std::vector<std::string>;

// The leading '#' makes it a comment line, so readRecords skips one that has no record before it.
const std::string kKeysTag = "#keys ";
// Stands for an empty field. split drops empty fields, so without a placeholder the fields after
// it would move up by one.
const std::string kNone = "None";

struct TeamKind {
    uint32_t mode;
    bool lacpActive;
};

// The file numbers them from 1.
constexpr TeamKind kTeamKinds[] = {{CNA_TEAM_MODE_FAIL_OVER, false},
                                   {CNA_TEAM_MODE_LOAD_BALANCED, false},
                                   {CNA_TEAM_MODE_STATIC, false},
                                   {CNA_TEAM_MODE_DYNAMIC, true},
                                   {CNA_TEAM_MODE_DYNAMIC, false}};

std::string teamTypeText(const TeamSettings& settings)
{
    // The table lists the other modes with lacpActive false. Without this step a fail-over team
    // whose settings have the flag set would match no entry and be numbered 6, which a restore
    // refuses.
    const bool lacpActive = settings.mode == CNA_TEAM_MODE_DYNAMIC && settings.lacpActive;
    const auto kind = std::ranges::find_if(
        kTeamKinds, [&](const TeamKind& each) { return each.mode == settings.mode && each.lacpActive == lacpActive; });
    return std::to_string(kind - kTeamKinds + 1);
}

// Joining "a", "" and "b" with '|' gives "a|None|b". An empty list gives an empty string, which
// becomes "None" when it is itself a field of an outer join.
std::string join(const Texts& fields, char separator)
{
    std::string line;
    for (const std::string& field : fields)
        (line.empty() ? line : line += separator) += field.empty() ? kNone : field;
    return line;
}

// Empty pieces are dropped, so "," gives no fields at all. A saved port without tagged VLANs
// relies on that.
Texts split(const std::string& line, char separator)
{
    Texts fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) {
        if (!field.empty())
            fields.push_back(field);
    }
    return fields;
}

// Writes the count and then the entries as fields of their own: two entries give "2|x|y", none
// gives "0". A reader must take the count first to know where the next field begins.
std::string counted(const Texts& fields)
{
    return std::to_string(fields.size()) + (fields.empty() ? "" : "|" + join(fields, '|'));
}

std::string interfaceLine(const Vlan& vlan)
{
    // Taking value() presumes that the VLAN has an interface of its own; an empty result would
    // throw.
    const IpTexts ip = ipTextsOf(findInterface(vlan.interfaceName).value());
    return join({"ifce-inifo", std::to_string(vlan.id), ip.address, ip.mask, ip.gateway, "CHK-1",
                 counted(ip.dhcpServers), ip.ipv6Router, "CHK-2", counted(ip.ipv6), "CHK-3", counted(ip.dnsServers)},
                '|');
}

std::string withKeys(const Texts& fields, const json& keys)
{
    // The dump has no indentation, so the keys stay on the one line that readRecords expects.
    // Bytes that aren't valid UTF-8 are replaced, where the default handler would throw and end
    // the save.
    return join(fields, '|') + '\n' + kKeysTag + keys.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The settings as a restore stores them, so that a team saved again after its restore reads the same.
json teamKeys(const Interface& team, const TeamSettings& settings, uint32_t position)
{
    // Starts from everything stored for the team, so keys not named below are saved as well, and
    // then writes the settings in force over it.
    json keys = *team.node.find();
    // A team without a stored number gets its position among the teams, counted from 1.
    keys["number"] = team.node.get("number", position);
    keys["mode"] = settings.mode;
    keys["members"] = settings.members;
    keys["primary"] = settings.primary;
    keys["name"] = settings.name;
    keys["lacpActive"] = settings.lacpActive;
    keys["failbackDelayMillis"] = settings.failbackDelayMillis;
    keys["networkAddress"] = macText(settings.networkAddress);
    return keys;
}

// Ports go by their physical address, which stays when the user gives them another.
std::string savedText()
{
    Texts teamLines, portLines, interfaceLines;
    uint32_t position = 0;
    for (const Interface& owner : interfaces()) {
        // The format has no id 0, so an untagged VLAN is only in the keys.
        Texts ids;
        for (const Vlan& vlan : vlansOf(owner)) {
            if (vlan.id == 0)
                continue;
            ids.push_back(std::to_string(vlan.id));
            interfaceLines.push_back(interfaceLine(vlan));
        }
        if (owner.kind == InterfaceKind::Team) {
            const TeamSettings settings = settingsOf(owner);
            Texts members;
            for (const std::string& name : settings.members) {
                // A member name without an interface is left out of the record line, while the
                // keys still list it.
                if (const auto member = findInterface(name))
                    members.push_back(macText(member->record.PhysicalMacAddr));
            }
            // The index in the line starts at 0 and the position in the keys at 1, so the first
            // team has 0 in one and 1 in the other.
            teamLines.push_back(withKeys({"team-inifo", std::to_string(teamLines.size()), join(ids, ','),
                                          teamTypeText(settings), counted(members)},
                                         teamKeys(owner, settings, ++position)));
        } else if (!vlansOf(owner).empty()) {
            // A port can get here with only an untagged VLAN. Its empty id list is then written as
            // ",", where a team's becomes "None"; restoreVlans reads both as no ids.
            portLines.push_back(withKeys({"port-inifo", std::to_string(portLines.size()),
                                          macText(owner.record.PhysicalMacAddr), ids.empty() ? "," : join(ids, ',')},
                                         {{"vlans", *owner.node["vlans"].find()}}));
        }
    }
    // The counts are those of records, not of text lines, as each team or port entry also holds
    // its keys line.
    std::string text = formatNumbers("team-count|%zu\nport-count|%zu\nifce-count|%zu\n", teamLines.size(),
                                     portLines.size(), interfaceLines.size());
    for (const Texts& lines : {teamLines, portLines, interfaceLines})
        text += lines.empty() ? "" : join(lines, '\n') + '\n';
    return text;
}

// One team or port that cannot be restored; the others still are.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Without a keys line, keys stays an empty object rather than null, so that the value() lookups
// during a restore return their defaults and don't throw.
struct Record {
    Texts fields;
    json keys = json::object();

    // Throws a RecordError for a missing field, so that a short line fails as one record and isn't
    // read past its end.
    const std::string& field(size_t index) const
    {
        if (index >= fields.size())
            throw RecordError("the line is too short");
        return fields[index];
    }
};

// Accepts 1 up to highest. Text without a leading number parses as 0 and is refused along with a
// real 0; a number too large for the type comes back as its maximum and is refused too.
uint32_t numberIn(const std::string& text, size_t highest)
{
    const unsigned long number = std::strtoul(text.c_str(), nullptr, 10);
    if (number < 1 || number > highest)
        throw RecordError(text + " is out of range");
    return static_cast<uint32_t>(number);
}

void require(CNA_STATUS status)
{
    if (status != CNA_STATUS_SUCCESS)
        throw RecordError(formatNumbers("the driver refused with status %u", status));
}

Interface portWithAddress(const std::string& text)
{
    // Text that isn't an address leaves this empty, so no port matches and the error below names
    // the text.
    const std::optional<CNA_MACADDR> address = parseMac(text);
    for (const Interface& each : interfaces()) {
        const bool isPort = each.kind == InterfaceKind::Port || each.kind == InterfaceKind::Foreign;
        if (isPort && address &&
            (sameMac(each.record.PhysicalMacAddr, *address) || sameMac(each.record.MacAddr, *address)))
            return each;
    }
    throw RecordError("no port has the address " + text);
}

// VLANs that the owner has already stay.
void restoreVlans(const Interface& owner, const std::string& idList, const json& keys)
{
    // 4094 is the highest VLAN id that 802.1Q leaves for use.
    constexpr size_t kHighestId = 4094;

    std::map<uint32_t, json> saved;
    for (const json& vlan : keys.value("vlans", json::array()))
        saved[vlan.value("id", 0u)] = vlan;

    std::vector<uint32_t> ids;
    // Id 0 comes from the keys, as numberIn would refuse it in the line.
    if (saved.contains(0))
        ids.push_back(0);
    for (const std::string& id : split(idList == kNone ? "" : idList, ','))
        ids.push_back(numberIn(id, kHighestId));
    // In the order in which they were saved.
    const json savedList = keys.value("vlans", json::array());
    // Ids that the keys don't list all get the end position, and the stable sort keeps them in
    // line order. With keys for 7 and then 0, and "5,7" in the line, the ids 0, 5, 7 become 7, 0,
    // 5.
    std::ranges::stable_sort(ids, {}, [&](uint32_t id) {
        const auto at = std::ranges::find_if(savedList, [&](const json& vlan) { return vlan.value("id", 0u) == id; });
        return at - savedList.begin();
    });

    std::vector<Vlan> vlans = vlansOf(owner);
    // The check covers ids added by this loop as well, so an id repeated in the line is added
    // once.
    for (const uint32_t id : ids)
        if (std::ranges::count(vlans, id, &Vlan::id) == 0)
            vlans.push_back({.id = static_cast<uint16_t>(id), .name = formatNumbers("VLAN-%u", id)});
    require(setVlans(owner, vlans));

    // This has to follow setVlans, which sets up the entries walked here. A saved entry replaces
    // the whole entry with its id, even for a VLAN that the owner had before; those without saved
    // keys stay as they are.
    for (const Node& vlan : owner.node["vlans"].items()) {
        if (const auto kept = saved.find(vlan.get("id", 0u)); kept != saved.end())
            vlan.make() = kept->second;
    }
}

void restoreTeam(const Record& record)
{
    // Field 2 holds the VLAN ids, 3 the team type, 4 the member count, and the member addresses
    // start at 5. Type 4 picks entry 3 of the table, the dynamic mode with LACP active.
    const TeamKind kind = kTeamKinds[numberIn(record.field(3), std::size(kTeamKinds)) - 1];
    TeamSettings settings{.mode = kind.mode, .lacpActive = kind.lacpActive};
    // With a count of 2 this reads fields 5 and 6. Each address is turned into the name that the
    // port has now, and a member that isn't found fails the whole team before anything is created.
    // A count of 0 is refused too.
    for (size_t member = 0; member < numberIn(record.field(4), CNA_MAX_TEAM_MEMBERS); ++member)
        settings.members.push_back(textOf(portWithAddress(record.field(5 + member)).record.Name));
    std::string name;
    // createTeam hands back the name of the new interface, which the next step uses to find it. A
    // number of 0 is passed when the keys have none.
    require(createTeam(configOf(settings), name, record.keys.value("number", 0u)));

    const Interface team = findInterface(name).value();
    json others = record.keys;
    // These keys are taken out because the new team has its own values from createTeam, or because
    // restoreVlans handles them below. Left in, the saved member and interface names would
    // overwrite those of this host.
    for (const char* key : {"number", "interfaceName", "mode", "lacpActive", "members", "vlans"})
        others.erase(key);
    team.node.make().update(others);
    // What the saved team left to the driver stays so.
    if (!record.keys.empty()) {
        // update adds and replaces keys but removes none, so these two have to be removed by hand
        // when the saved team lacked them.
        for (const char* key : {"failbackMode", "networkAddressMode"}) {
            if (!record.keys.contains(key))
                team.node[key].remove();
        }
    }
    restoreVlans(team, record.field(2), record.keys);
}

void restorePort(const Record& record)
{
    restoreVlans(portWithAddress(record.field(2)), record.field(3), record.keys);
}

// A file that can't be opened gives no records, which the caller reports as
// CNA_STATUS_FILE_ACCESS_ERROR.
std::vector<Record> readRecords(const char* path)
{
    std::vector<Record> records;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Drops the carriage returns of a file with Windows line ends, which would otherwise stick
        // to the last field.
        std::erase(line, '\r');
        if (line.starts_with(kKeysTag) && !records.empty()) {
            // The keys belong to the record just before them. Parsing is told not to throw, so a
            // damaged keys line leaves that record with no keys.
            if (const json keys = json::parse(line.substr(kKeysTag.size()), nullptr, false); keys.is_object())
                records.back().keys = keys;
        } else if (Texts fields = split(line, '|'); !fields.empty() && !line.starts_with('#')) {
            records.push_back({.fields = std::move(fields)});
        }
    }
    return records;
}

void restoreAndTell(const Record& record, void (*restore)(const Record&), CNA_RESTORE_CALLBACK callback)
{
    const std::string line = join(record.fields, '|');
    RestoreStatusEvent event{};
    try {
        restore(record);
        setText(event.Text, "Restored " + line);
    } catch (const std::exception& error) {
        // Catching std::exception covers the errors of the JSON library and of empty optionals as
        // well as RecordError, so none of these stops the records that follow.
        event.IsError = 1;
        setText(event.Text, std::string("Not restored, ") + error.what() + ": " + line);
    }
    if (callback)
        callback(&event);
}

} // namespace

CNA_STATUS cnaSaveConfigToFile(const char* path)
{
    return Call(__func__).withText("path", path).needs(path).onHost([&] {
        // A library that saves from a copy it read earlier writes that copy, whatever the host has now.
        const std::string text = host().get<std::string>("staleSave", savedText());
        const bool saved = replaceFile(pathFromCaller(path), text, std::ios::out);
        return saved ? CNA_STATUS_SUCCESS : CNA_STATUS_FILE_ACCESS_ERROR;
    });
}

CNA_STATUS cnaRestoreConfigFromFile(const char* path, CNA_RESTORE_CALLBACK callback)
{
    return Call(__func__).withText("path", path).needs(path).onHost([&] {
        if (!teamingDriverPresent())
            return CNA_STATUS_DRIVER_NOT_FOUND;
        const std::vector<Record> records = readRecords(path);
        // Calling field(0) can't throw here, outside restoreAndTell, because readRecords keeps no
        // record without fields. A file without a single count line isn't taken for a saved state.
        if (std::ranges::none_of(records, [](const Record& record) { return record.field(0).ends_with("-count"); }))
            return CNA_STATUS_FILE_ACCESS_ERROR;
        // Records are restored in file order; count and interface lines are passed over. Records
        // that fail show up in the callback alone, as the call still returns success.
        for (const Record& record : records) {
            if (record.field(0) == "team-inifo")
                restoreAndTell(record, restoreTeam, callback);
            else if (record.field(0) == "port-inifo")
                restoreAndTell(record, restorePort, callback);
        }
        return CNA_STATUS_SUCCESS;
    });
}
