// What the help and the user guide say about the switches, held against the command tables and the program.
#include "support/vrelTest.h"
#include "vantrel/commands/appCmdTbl.h"
#include "vantrel/commands/helpText.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using HelpAndGuide = VrelTest;

// The keys that a user can type as a switch: those of the menus that work as switches too, and the help's "?".
std::set<std::string> commandSwitches()
{
    cfi_initAllCmdTbl();
    std::set<std::string> keys;
    for (const CommandTable table : cmd_table_list)
        for (const CommandRow& row : table)
            if (row.key.starts_with('-') || row.key == "?")
                keys.emplace(row.key);
    return keys;
}

// The switch of every entry, as in "     vantrel -pinfo [cna_port_inst]  // ...".
std::set<std::string> helpSwitches()
{
    static const std::regex entry{R"(^     vantrel (\S+))"};
    std::set<std::string> switches;
    for (const std::string_view line : helpLines())
        if (std::cmatch match; std::regex_search(line.begin(), line.end(), match, entry))
            switches.insert(match[1]);
    // The syntax line of the introduction stands for any of them.
    switches.erase("-switch");
    return switches;
}

std::string guide()
{
    std::ifstream file{VREL_SOURCE_DIR "/docs/user-guide.md"};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether the text names the switch as a word of its own: `-c`, "vantrel -c 1", but not "-c" inside "-config_save".
bool names(const std::string& text, const std::string& key)
{
    const std::regex word{"(^|[\\s`(\"])" + std::regex_replace(key, std::regex{R"([?])"}, R"(\?)") +
                          R"(([\s`),.;:"]|$))"};
    return std::regex_search(text, word);
}

// The text from one heading or paragraph start to the next blank line, or to the end.
std::string section(const std::string& text, const std::string& start)
{
    const std::size_t from = text.find(start);
    EXPECT_NE(from, std::string::npos) << start;
    const std::size_t to = text.find(start.starts_with("##") ? "\n## " : "\n\n", from + start.size());
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST_F(HelpAndGuide, TheHelpNamesOnlySwitchesThatExist)
{
    const std::set<std::string> keys = commandSwitches();
    const std::set<std::string> listed = helpSwitches();
    EXPECT_GT(listed.size(), 70u);
    for (const std::string& name : listed)
        EXPECT_TRUE(keys.contains(name)) << name;
}

TEST_F(HelpAndGuide, TheGuideCoversEverySwitchThatTheHelpLeavesOut)
{
    const std::string text = guide();
    const std::set<std::string> listed = helpSwitches();
    // The opening paragraph lists what the help leaves out, and the last section the switches kept for older scripts.
    const std::string leftOut =
        section(text, "`vantrel -h` lists most switches") + section(text, "## Switches kept for older scripts");
    for (const std::string& key : commandSwitches()) {
        EXPECT_TRUE(names(text, key)) << key;
        if (!listed.contains(key)) {
            EXPECT_TRUE(names(leftOut, key)) << key;
        }
    }
}

// Each range of the help, by its highest value: the program takes it and refuses the next number.
TEST_F(HelpAndGuide, TheProgramTakesTheRangesThatTheHelpGives)
{
    const std::string help = [] {
        std::string text;
        for (const std::string_view line : helpLines())
            text.append(line).append("\n");
        return text;
    }();
    const struct {
        std::string helpText; // as the help states the range
        std::string highest;
        std::string next;
        std::string refused; // the line that tells of the refusal
        std::string (*line)(const std::string& value);
    } cases[] = {
        {"Frame_Size                        (516 .. 9614)", "9614", "9615", "Parameter Frame_Size is invalid.",
         [](const std::string& value) { return "-n 1 Frame_Size " + value + " Bad_Name x"; }},
        {"VLAN_ID                           (1..4094)", "4094", "4095", "Parameter VLAN_ID is invalid.",
         [](const std::string& value) { return "-n 1 VLAN_ID " + value + " Bad_Name x"; }},
        {"Max_Offload_Connections           (0 .. 1024)", "1024", "1025",
         "Parameter Max_Offload_Connections is invalid.",
         [](const std::string& value) { return "-n 1 Max_Offload_Connections " + value + " Bad_Name x"; }},
        {"vlan_id: comma separated numeric value 1...4094", "4094", "4095", "Invalid VLAN ID: 4095.",
         [](const std::string& value) { return "-vlandel 1 " + value; }},
    };
    for (const auto& [helpText, highest, next, refused, line] : cases) {
        EXPECT_THAT(help, HasSubstr(helpText));
        const Outcome taken = run(line(highest));
        EXPECT_THAT(taken.err + taken.out, Not(HasSubstr(refused))) << helpText;
        const Outcome beyond = run(line(next));
        EXPECT_EQ(beyond.status, 100u) << helpText;
        EXPECT_THAT(beyond.err + beyond.out, HasSubstr(refused)) << helpText;
    }
}

} // namespace
