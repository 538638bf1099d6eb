#include "toolModeTest.h"

#include "flashImages.h"

#include <cstdlib>

ToolModeTest::ToolModeTest()
{
    writeFile("new.bin", makeImage(imageFor(CNA_DEVICE_ID_K5K_FIRST, "2.11.00")));
}

void ToolModeTest::useIdenticalCards() const
{
    host.set("/adapters", "[{}, {}, {}]");
}

std::vector<int> ToolModeTest::adaptersOf(const Outcome& outcome, std::string_view function)
{
    const std::string start = std::string{function} + " adapter=";
    std::vector<int> adapters;
    for (const std::string& call : outcome.callsTo(start))
        adapters.push_back(std::stoi(call.substr(start.size())));
    return adapters;
}

bool ToolModeTest::isWellFormed(const std::string& document) const
{
    writeFile("checked.xml", document);
    return std::system(("xmllint --noout '" + path("checked.xml") + "'").c_str()) == 0;
}
