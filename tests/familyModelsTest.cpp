// The models that the ports show agree with the family rule that the refusals name.
#include "support/vrelTest.h"

#include <regex>

namespace {

class FamilyModels : public VrelTest {};

TEST_F(FamilyModels, ATeamNeedsAPortOfAnMV47xxOrMV48xxAdapter)
{
    const std::string listing = run("-i").out;
    // Group 1 is the port number that the team command takes, group 2 the model up to its last
    // digit.
    const std::regex portLine{R"((\d+)\. CNA: \d+ CNA Port index: \d+ \(CNA Physical Port: \d\) CNA Model: (MV\d+))"};
    int ports = 0;
    for (std::sregex_iterator match{listing.begin(), listing.end(), portLine}, end; match != end; ++match, ++ports) {
        const std::string model = (*match)[2];
        SCOPED_TRACE(model);
        const bool named = model.starts_with("MV47") || model.starts_with("MV48");
        const Outcome made = run("-teamnew 1 " + std::string((*match)[1]));
        EXPECT_EQ(made.status == 0, named) << made.out;
        // Checked both ways: a port of another model must be refused for this very reason, not
        // just refused.
        EXPECT_EQ(made.out.find("must belong to a MV47xx or MV48xx family adapter") == std::string::npos, named);
        // Each round creates team 1 again, so the last one has to go first.
        run("-teamdel ALL");
    }
    // Without this count, a listing that the pattern no longer matches would pass with nothing
    // checked.
    EXPECT_EQ(ports, 8);
}

} // namespace
