/*
 * Turns the text of a saved teaming state into teams, ports and VLAN interfaces, and turns such
 * records back into text. A line is cut at "|", and its first ten characters are looked up in one
 * table that names the counter and the parser of its kind. The strict reading takes two passes
 * over the lines: the counts come first, because the second pass refuses records beyond them, and
 * a last check refuses a state with too few. The lenient reading ignores the counts and keeps each
 * readable record's own lines beside its parsed content. Text is written from those lines, so what
 * the parsers skip is carried along.
 */
#include "vantrel/teaming/savedStateFile.h"

#include "core/appTrace.h"
#include "core/scoped.h"
#include "vantrel/support/addressText.h"
#include "vantrel/support/numberLists.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kMaxLineLength = 1023;
// Each tag in kKinds must have exactly this length, since tag() cuts a line here and the result is
// compared whole.
constexpr std::size_t kTagLength = 10;
constexpr std::string_view kNone = "None";
constexpr std::string_view kInterfaceTag = "ifce-inifo";
constexpr Status kBadRecord = CLI_ERR_CLI_INVALID_DATA_FORMAT;

constexpr Format kNoVlanField = "Unable to fetch vlan ids index from line: %s\n";

// One line, without its line end.
struct Line {
    // Only views are kept, so the text passed in must outlive the Line.
    explicit Line(std::string_view whole)
        : text(whole.substr(0, whole.find_first_of("\r\n"))), fields(splitTokens(text, "|"))
    {
    }

    std::string_view tag() const { return text.substr(0, kTagLength); }

    std::optional<std::string_view> field(std::size_t index) const
    {
        return index < fields.size() ? std::optional{fields[index]} : std::nullopt;
    }

    // The same, with a warning when it is missing.
    std::optional<std::string_view> require(std::size_t index, Format warning) const
    {
        if (!field(index))
            printWarning(warning, text);
        return field(index);
    }

    // Must stay declared before `fields`: members are initialised in the order of declaration, and
    // `fields` is split from this one.
    std::string_view text;
    std::vector<std::string_view> fields;
};

std::optional<CNA_MACADDR> parseMac(std::string_view field, const Line& line, std::size_t position)
{
    const std::optional<CNA_MACADDR> address = nicadapter_StrToMACADDR(field);
    if (!address)
        printError("Suspected MAC: %s on line: %s. (idy=%lld)\n", field, line.text, position);
    return address;
}

// Stops at the first id out of range, which is then already in `ids`: "10,0,20" leaves 10 and 0
// there and answers false. The callers therefore drop the whole record on false.
bool parseVlanIds(std::string_view field, std::vector<std::int32_t>& ids)
{
    for (const std::string_view token : splitTokens(field, ",")) {
        ids.push_back(toNumber(token));
        if (ids.back() < 1 || ids.back() > kHighestVlanId) {
            printError("Suspecte vlan id value: %lld\n", ids.back());
            return false;
        }
    }
    return true;
}

bool parseTeamType(const Line& line, VtCfgTeam& team)
{
    const auto field = line.require(3, "Unable to fetch team type from line: %s\n");
    if (!field)
        return false;
    // A number that stands for no type and one that stands for None end alike, so one test below
    // refuses both.
    team.type = toTeamType(toNumber(*field)).value_or(TeamType::None);
    if (team.type == TeamType::None)
        printError("Suspected team type on line :%s; expeting 1 .. 5; got: %lld\n", line.text, toNumber(*field));
    return team.type != TeamType::None;
}

// The count in field 4 says how many of the fields after it are addresses: with a count of 2 they
// are fields 5 and 6, and what follows is not looked at.
bool parseMembers(const Line& line, VtCfgTeam& team)
{
    constexpr std::size_t kCountField = 4;

    const auto countField = line.require(kCountField, "Unable to fetch number of ports from line: %s\n");
    if (!countField)
        return false;
    const std::int32_t count = toNumber(*countField);
    if (count < 1) {
        printError("Suspected numbr of ports: %lld attached to a team on line: %s.\n", count, line.text);
        return false;
    }
    for (std::int32_t member = 0; member < count; ++member) {
        const auto field = line.field(kCountField + 1 + member);
        if (!field) {
            printWarning("Unable to fetch MAC from line: %s; (idy=%lld)\n", line.text, member);
            break;
        }
        // A bad address is left out but the loop goes on, so that each bad one on the line is
        // reported.
        if (const auto address = parseMac(*field, line, member))
            team.members.push_back(*address);
    }
    // Catches both a line that ended early and addresses that were left out: a count of 3 with one
    // bad address leaves 2 members, and the team is refused.
    return std::ssize(team.members) == count;
}

// Fields after the tag: index, VLAN ids, type, number of ports, then the addresses. The index has
// to be there, but its value is not used. The team is built aside and stored only once all of it
// has been read, so a faulty line adds nothing to `storage`.
Status vtcfg_parse_team_line(const Line& line, VtCfgStorage& storage)
{
    VtCfgTeam team;
    if (!line.require(1, "Unable to fetch team index from line: %s\n") || !parseTeamType(line, team) ||
        !parseMembers(line, team))
        return kFailed;
    const auto ids = line.require(2, kNoVlanField);
    // The word None, spelled exactly so, means a team without VLANs and must not reach
    // parseVlanIds, which expects numbers.
    if (!ids || (*ids != kNone && !parseVlanIds(*ids, team.vlanIds)))
        return kFailed;
    storage.teams.push_back(team);
    return CLI_ERR_NONE;
}

// The address is in field 2 and the VLAN ids are in field 3, one place further than on a team
// line. As with teams, a faulty line stores nothing.
Status vtcfg_parse_port_line(const Line& line, VtCfgStorage& storage)
{
    const auto field = line.require(2, "Unable to fetch mac address from line: %s\n");
    const auto address = field ? parseMac(*field, line, 0) : std::nullopt;
    if (!address)
        return kFailed;
    VtCfgPort port{.address = *address};
    const auto ids = line.require(3, kNoVlanField);
    if (!ids || !parseVlanIds(*ids, port.vlanIds))
        return kFailed;
    storage.ports.push_back(port);
    return CLI_ERR_NONE;
}

// Takes the fields of an interface line one after the other, since their places depend on the lengths of its lists.
// After the first fault it takes no more.
class InterfaceFields {
public:
    explicit InterfaceFields(const Line& line) : line_(line)
    {
        // Takes the tag off, so that the next field is the id. This compares the whole first
        // field, whereas the lookup by tag() sees ten characters: "ifce-inifo2" is looked up as an
        // interface line but refused here.
        if (next() != kInterfaceTag)
            status_ = kBadRecord;
    }

    Status status() const { return status_; }

    void takeId(std::int32_t& id)
    {
        // The number is assigned inside the condition, so `id` keeps what was read even when it is
        // refused for being 0.
        if (const auto field = next(); field && (id = toNumber(*field)) == 0)
            refuse("vlanID", *field);
    }

    // The fixed markers show whether the reading is still in step. If the list before CHK-3
    // announces 1 address but 2 are there, the second stands where the marker should be and the
    // line is refused.
    void takeMarker(std::string_view marker)
    {
        if (const auto field = next(); field && *field != marker)
            refuse(marker, *field);
    }

    void takeAddress(std::string_view name, IpProtocol protocol, IpAddress& address)
    {
        const auto field = next();
        // None is a valid value here: it leaves `address` as the caller made it and sets no fault.
        if (!field || *field == kNone)
            return;
        IpProtocol found{};
        // With IpProtocol::Any the caller cannot tell which kind was read, so the kind is taken
        // from what the conversion found, not from what was asked for.
        if (cfi_IPaddStrToUintWithProtType(*field, address, protocol, found) == CLI_ERR_NONE)
            address.kind = found == IpProtocol::V4 ? CNA_IP_V4 : CNA_IP_V6;
        else
            refuse(name, *field);
    }

    // Reads a count and then that many addresses. The first fault ends the loop, so a count that
    // is too large cannot run past the line. With a count of 3 and only two addresses left on the
    // line, a third blank entry is added before next() reports the missing field.
    void takeList(std::string_view name, std::vector<IpAddress>& addresses)
    {
        constexpr std::uint32_t kLongestList = std::numeric_limits<std::uint32_t>::max() / sizeof(IpAddress);

        // The cast makes a negative count very large: -1 becomes 4294967295, which the limit below
        // refuses.
        const auto count = static_cast<std::uint32_t>(toNumber(next().value_or("")));
        if (count > kLongestList)
            status_ = CLI_ERR_CLI_INV;
        while (status_ == CLI_ERR_NONE && addresses.size() < count)
            takeAddress(name, IpProtocol::Any, addresses.emplace_back());
    }

private:
    // All the take methods read through here. Once a status is set it gives nothing more, which
    // lets the caller run through the whole layout and ask for the status once at the end. The
    // position moves only when a field is handed out.
    std::optional<std::string_view> next()
    {
        if (status_ == CLI_ERR_NONE && !line_.field(position_))
            status_ = kBadRecord;
        return status_ == CLI_ERR_NONE ? line_.field(position_++) : std::nullopt;
    }

    void refuse(std::string_view name, std::string_view field)
    {
        printWarning("Suspected %s token \"%s\" on line %s\n", name, field, line_.text);
        status_ = kBadRecord;
    }

    const Line& line_;
    std::size_t position_ = 0;
    Status status_ = CLI_ERR_NONE;
};

// The order of the calls is the layout of the line, so a changed order reads the wrong fields. The
// record is put into `storage` first and filled in place; nothing may be added to
// `storage.interfaces` while the reference is in use.
Status vtcfg_parse_ifce_line(const Line& line, VtCfgStorage& storage)
{
    VtCfgInterface& record = storage.interfaces.emplace_back();
    InterfaceFields fields{line};
    fields.takeId(record.vlanID);
    fields.takeAddress("IPv4Address", IpProtocol::V4, record.IPv4Address);
    fields.takeAddress("IPv4SubnetMask", IpProtocol::V4, record.IPv4SubnetMask);
    fields.takeAddress("IPv4GatewayAddr", IpProtocol::V4, record.IPv4GatewayAddr);
    fields.takeMarker("CHK-1");
    fields.takeList("pDHCPServers", record.pDHCPServers);
    fields.takeAddress("IPv6GatewayAddr", IpProtocol::V6, record.IPv6GatewayAddr);
    fields.takeMarker("CHK-2");
    fields.takeList("pIPv6Addresses", record.pIPv6Addresses);
    fields.takeMarker("CHK-3");
    fields.takeList("pDNSServers", record.pDNSServers);
    return fields.status();
}

struct RecordKind {
    std::string_view countTag;
    std::string_view recordTag;
    // Picks the counter of this kind in whichever VtCfgStorage it is applied to, so the same table
    // serves for announced counts and for counts of lines found.
    std::int32_t VtCfgStorage::*count;
    Format countMissing;
    Status (*parse)(const Line&, VtCfgStorage&);
};

constexpr RecordKind kKinds[] = {
    {"team-count", "team-inifo", &VtCfgStorage::teamCount, "Unable to get teams count from file: %s\n",
     vtcfg_parse_team_line},
    {"port-count", "port-inifo", &VtCfgStorage::portCount, "Unable to get ports with VLANs count from file: %s\n",
     vtcfg_parse_port_line},
    {"ifce-count", kInterfaceTag, &VtCfgStorage::interfaceCount,
     "Unable to get vlanid interfaces count from file: %s\n", vtcfg_parse_ifce_line},
};

// `tag` chooses which of the two tags is compared, so one search finds either the count line or
// the record line of a kind. Null when the line is neither.
const RecordKind* kindOf(const Line& line, std::string_view RecordKind::*tag)
{
    const RecordKind* const kind = std::ranges::find(kKinds, line.tag(), tag);
    return kind != std::end(kKinds) ? kind : nullptr;
}

// At least one count line with a value is needed; a kind without one stays at the zero that the
// caller set. A repeated count line replaces the earlier value. A missing value does not stop the
// loop, so each is reported, and its kFailed goes before the check of the ranges.
Status vtcfg_count_vtinfo(std::span<const Line> lines, std::string_view path, VtCfgStorage& storage)
{
    Status status = CLI_ERR_NONE;
    bool counted = false;
    for (const Line& line : lines) {
        const RecordKind* const kind = kindOf(line, &RecordKind::countTag);
        if (kind == nullptr)
            continue;
        if (const auto field = line.field(1)) {
            trace("GOT TOKEN: %s\n", *field);
            storage.*kind->count = toNumber(*field);
            counted = true;
        } else {
            printWarning(kind->countMissing, path);
            status = kFailed;
        }
    }
    const bool plausible = counted && std::ranges::all_of(kKinds, [&](const RecordKind& kind) {
                               const std::int32_t count = storage.*kind.count;
                               // Both ends are refused: -1 as well as 2147483647.
                               return count >= 0 && count < std::numeric_limits<std::int32_t>::max();
                           });
    return firstFailure(status, plausible ? CLI_ERR_NONE : CLI_ERR_CLI_INV);
}

Status vtcfg_parse_vtinfo(std::span<const Line> lines, std::string_view path, VtCfgStorage& storage)
{
    Status status = CLI_ERR_NONE;
    // Only its counters are used, to number the record lines met so far.
    VtCfgStorage seen;
    for (const Line& line : lines) {
        const RecordKind* const kind = kindOf(line, &RecordKind::recordTag);
        if (kind == nullptr) {
            if (kindOf(line, &RecordKind::countTag) == nullptr)
                trace("Suspected tag: \"%s\" in file: %s\n", line.tag(), path);
            continue;
        }
        // Counted before parsing, so a faulty record uses up its place too. With "team-count|1" a
        // second team line ends the pass at once, and an earlier failure is still the one
        // answered. A line that merely fails to parse does not end it.
        if (++(seen.*kind->count) > storage.*kind->count)
            return firstFailure(status, kBadRecord);

        const Status parsed = kind->parse(line, storage);
        if (parsed == CLI_ERR_NONE)
            trace("Got line: %s\n", line.text);
        else
            printWarning("Unable to fetch info from line: %s\n", line.text);
        status = firstFailure(status, parsed);
    }
    return status;
}

// The separator goes in only once `text` holds something, so the first text must not be empty. Ids
// as text and the tag of a record never are.
std::string joined(std::span<const std::string> texts, char separator)
{
    std::string text;
    for (const std::string& each : texts)
        (text.empty() ? text : text += separator) += each;
    return text;
}

} // namespace

Status vtcfg_read_vtinfo(std::string_view text, std::string_view path, VtCfgStorage& storage)
{
    std::vector<Line> lines;
    for (const std::string_view piece : splitLines(text, kMaxLineLength))
        if (!piece.starts_with('#'))
            lines.emplace_back(piece);

    // Clears what the caller had, even if the reading then fails. The count pass relies on it,
    // because kinds without a count line must stand at zero.
    storage = {};
    Status status = vtcfg_count_vtinfo(lines, path, storage);
    if (status == CLI_ERR_NONE)
        status = vtcfg_parse_vtinfo(lines, path, storage);
    if (status != CLI_ERR_NONE)
        return status;
    // A file cut short after its counts would otherwise read as a state without teams or VLANs.
    if (const std::optional<std::string> shortfall = vtcfg_shortfall(storage)) {
        printError("The file %s is damaged: %s that it announces are not in it.\n", path, *shortfall);
        return kBadRecord;
    }
    return CLI_ERR_NONE;
}

std::optional<std::string> vtcfg_shortfall(const VtCfgStorage& storage)
{
    const auto missing = [](std::int32_t announced, std::size_t held) {
        // Cut off at zero for each kind, so that a surplus of one cannot hide a lack of another: 2
        // teams announced and 1 held, with 0 ports announced and 1 held, gives 1 and 0, not a sum
        // of nothing. The subtraction is done in 64 bits.
        return std::max<std::int64_t>(announced - static_cast<std::int64_t>(held), 0);
    };
    const std::int64_t teams = missing(storage.teamCount, storage.teams.size());
    const std::int64_t ports = missing(storage.portCount, storage.ports.size());
    const std::int64_t interfaces = missing(storage.interfaceCount, storage.interfaces.size());
    if (teams + ports + interfaces == 0)
        return std::nullopt;
    return formatText("%lld team(s), %lld port(s) and %lld VLAN interface(s)", teams, ports, interfaces);
}

// Parses no record: a line with a record tag counts as held even if its fields are damaged. A
// later count line replaces an earlier one of its kind.
std::optional<std::string> vtcfg_unheld_records(std::string_view text)
{
    VtCfgStorage announced;
    VtCfgStorage held;
    for (const std::string_view piece : splitLines(text, kMaxLineLength)) {
        if (piece.starts_with('#'))
            continue;
        const Line line{piece};
        if (const RecordKind* const kind = kindOf(line, &RecordKind::countTag); kind && line.field(1))
            announced.*kind->count = toNumber(*line.field(1));
        else if (const RecordKind* const record = kindOf(line, &RecordKind::recordTag))
            ++(held.*record->count);
    }
    // Blank records stand in for the lines found, since vtcfg_shortfall looks only at the sizes of
    // the lists.
    announced.teams.resize(std::max(held.teamCount, 0));
    announced.ports.resize(std::max(held.portCount, 0));
    announced.interfaces.resize(std::max(held.interfaceCount, 0));
    return vtcfg_shortfall(announced);
}

// Goes by the record lines alone and checks no counts, so one damaged record does not cost the
// others. It keeps its own copy of each line, and the result does not depend on `text` afterwards.
std::vector<VtCfgRecord> vtcfg_records(std::string_view text)
{
    const ScopedValue quiet{apptrace_state.force_trace, true};
    std::vector<VtCfgRecord> records;
    bool inRecord = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        // A last line without a line end is taken whole and ends the loop.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (raw.ends_with('\r'))
            raw.remove_suffix(1);

        if (raw.starts_with('#')) {
            // Comment lines belong to the record just before them. After an unreadable record or
            // another kind of line they are dropped; otherwise they would be attached to an
            // earlier record that they do not describe.
            if (inRecord)
                records.back().lines.emplace_back(raw);
            continue;
        }
        const Line line{raw};
        const RecordKind* const kind = kindOf(line, &RecordKind::recordTag);
        VtCfgRecord record{.lines = {std::string{raw}}};
        // Must be set for each line that is no comment, since it decides where the following
        // comment lines go. An interface line that fails midway leaves a partly filled record,
        // which is not kept.
        inRecord = kind != nullptr && kind->parse(line, record.content) == CLI_ERR_NONE;
        if (inRecord)
            records.push_back(std::move(record));
    }
    return records;
}

// Groups the records by kind, teams first, and keeps their order within a kind. The three counts
// stand ahead of all records, and without any records they are still written as zeros.
std::string vtcfg_text_of(std::span<const VtCfgRecord> records)
{
    std::string counts;
    std::string lines;
    const auto addKind = [&](std::string_view countTag, const auto member) {
        std::int64_t count = 0;
        for (const VtCfgRecord& record : records) {
            // The kind of a record is told by which of its lists is filled, so a record must hold
            // exactly one item to be written once.
            if ((record.content.*member).empty())
                continue;
            ++count;
            for (const std::string& line : record.lines)
                lines += line + "\n";
        }
        counts += formatText("%s|%lld\n", countTag, count);
    };
    addKind("team-count", &VtCfgStorage::teams);
    addKind("port-count", &VtCfgStorage::ports);
    addKind("ifce-count", &VtCfgStorage::interfaces);
    return counts + lines;
}

// Needs a team or port record, because a port is assumed when there is no team. The ids are not
// checked against the valid range here. The line and the parsed content are changed together,
// since the line is what gets saved and the content is what callers look at.
VtCfgRecord vtcfg_with_vlan_ids(const VtCfgRecord& record, std::span<const std::int32_t> ids)
{
    const bool isTeam = !record.content.teams.empty();
    std::vector<std::string> idTexts;
    for (const std::int32_t id : ids)
        idTexts.push_back(std::to_string(id));
    std::string idField = joined(idTexts, ',');
    if (idField.empty())
        idField = isTeam ? kNone : ",";

    const Line line{record.lines.front()};
    std::vector<std::string> fields{line.fields.begin(), line.fields.end()};
    // The same places from which the two parsers read the ids. Giving 10 and 20 to a team turns
    // "team-inifo|0|None|1" into "team-inifo|0|10,20|1", with the rest of the line as it was.
    fields.at(isTeam ? 2 : 3) = idField;
    VtCfgRecord changed = record;
    changed.lines.front() = joined(fields, '|');
    (isTeam ? changed.content.teams.front().vlanIds : changed.content.ports.front().vlanIds)
        .assign(ids.begin(), ids.end());
    return changed;
}

// The span points into `record`, so it must not be used after the record is gone or its ids have
// changed.
std::span<const std::int32_t> vtcfg_vlan_ids_of(const VtCfgRecord& record)
{
    const VtCfgStorage& content = record.content;
    return !content.teams.empty()   ? std::span{content.teams.front().vlanIds}
           : !content.ports.empty() ? std::span{content.ports.front().vlanIds}
                                    : std::span<const std::int32_t>{};
}
