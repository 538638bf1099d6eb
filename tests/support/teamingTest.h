// The fixture of the tests of teams and VLANs, which describes both in the simulated host's state.
#pragma once

#include "support/vrelTest.h"

#include <cstdio>

// The interface name of a port, as a JSON text. Both numbers count from 1.
inline std::string portInterface(unsigned adapter, unsigned port)
{
    char name[48];
    std::snprintf(name, sizeof name, "\"{5A1D0C7E-%04X-4000-8000-%012X}\"", adapter, port);
    return name;
}

inline std::string foreignInterface(unsigned number)
{
    return portInterface(0xF000, number);
}

inline std::string jsonList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ",") + item;
    return "[" + list + "]";
}

class TeamingTest : public VrelTest {
protected:
    // `keys` are further members of the team's JSON object.
    void addTeam(const std::vector<std::string>& members, const std::string& keys = R"("mode": 1)")
    {
        host.set("/teams/" + std::to_string(teamCount_++), R"({"members": )" + jsonList(members) + "," + keys + "}");
    }

    // A team of both ports of an adapter: 1 has CNA ports on the demo host, and 4 has not.
    void addTeamOn(unsigned adapter, const std::string& keys = R"("mode": 1)")
    {
        addTeam({portInterface(adapter, 1), portInterface(adapter, 2)}, keys);
    }

    // One call of an export that is to answer `expected`.
    Outcome dialogue(VrelStatus (*action)(), std::string_view input, VrelStatus expected = 0) const
    {
        return session([&] { EXPECT_EQ(action(), expected) << "after the input " << input; }, input);
    }

private:
    int teamCount_ = 0;
};
