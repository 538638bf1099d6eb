// Stands in for the setup tool of the second driver family.
#include "sim/installers/installer.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const bool install = words.size() == 2 && words[0] == "-I";
    const bool uninstall = words.size() == 3 && words[0] == "-t" && words[1] == "-u";
    if (!install && !uninstall) {
        std::cout << "ERROR: usage: mvsetup -I FOLDER | -t -u FOLDER\n";
        return 2;
    }
    return sim::runInstaller("secondFamily", install ? sim::Job::Install : sim::Job::Uninstall, words.back(),
                             "zyepodx64.inf");
}
