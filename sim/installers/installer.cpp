#include "sim/installers/installer.h"

#include "sim/model/node.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>

#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

namespace sim {
namespace {

namespace fs = std::filesystem;

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char character) { return std::toupper(character); });
    return text;
}

// From the line "DriverVer = date,version".
std::string versionOf(const fs::path& folder, const std::string& infName)
{
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (upperCase(file.path().filename().string()) != upperCase(infName))
            continue;
        std::ifstream inf(file.path());
        for (std::string line; std::getline(inf, line);) {
            std::erase_if(line, [](unsigned char character) { return std::isspace(character); });
            if (upperCase(line).starts_with("DRIVERVER="))
                return line.substr(line.find(',') + 1);
        }
    }
    throw std::runtime_error("no driver version in " + infName);
}

// As a terminal or a remote session does when it is closed.
void hangUpOnCaller()
{
#ifndef _WIN32
    kill(getppid(), SIGHUP);
#endif
}

void perform(const Node& driver, Job job, const fs::path& folder, const char* infName)
{
    const char* const verb = job == Job::Install ? "install" : "uninstall";
    const std::string conduct = driver.get(verb, "");
    if (conduct == "fail")
        throw std::runtime_error(std::string("the ") + verb + " failed");
    if (conduct == "nothing")
        return;
    if (conduct == "hangUp")
        hangUpOnCaller();

    const bool saved = runAsOneChange([&] {
        if (job == Job::Install)
            driver.set("version", versionOf(folder, infName));
        else
            driver["version"].remove();
        driver.set("loaded", job == Job::Install);
    });
    if (!saved)
        throw std::runtime_error("the state file cannot be written");

    if (conduct == "error")
        throw std::runtime_error(std::string("the ") + verb + " is incomplete");
    std::cout << "SUCCESS: " << verb << '\n';
    if (conduct == "reboot")
        std::cout << "Machine will have to be rebooted to complete " << verb << '\n';
}

} // namespace

int runInstaller(const char* driverKey, Job job, const fs::path& folder, const char* infName)
{
    try {
        // Installers are started in the installation directory, wherever they lie themselves.
        keepStateIn(fs::current_path());
        perform(host()["drivers"][driverKey], job, folder, infName);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cout << "ERROR: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace sim
