// The fixture of the update tool modes: the demo host, and "new.bin", an image that upgrades its first card.
#pragma once

#include "vrelTest.h"

class ToolModeTest : public VrelTest {
protected:
    ToolModeTest();

    // Three K5K cards that differ in serial number and location only.
    void useIdenticalCards() const;

    // The adapters, counted from 0, for which the run made that call.
    static std::vector<int> adaptersOf(const Outcome& outcome, std::string_view function = "cnaLoadFlashImageV3");

    // As xmllint sees it.
    bool isWellFormed(const std::string& document) const;
};
