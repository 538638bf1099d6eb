// Stands in for the installer of the first driver family, whose files lie in the working directory.
#include "sim/installers/installer.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (option != "-i" && option != "-u") {
        std::cout << "ERROR: usage: mvvt -i | -u\n";
        return 2;
    }
    return sim::runInstaller("firstFamily", option == "-i" ? sim::Job::Install : sim::Job::Uninstall, ".",
                             "mvvtidmp.inf");
}
