#include "fuzzTarget.h"

#include "os/files.h"

#include <cstdint>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class PrivateRoot {
public:
    PrivateRoot() : root_(fs::absolute(fs::temp_directory_path() / "vrel-fuzz-XXXXXX"))
    {
        require(mkdtemp(root_.data()) != nullptr);
        fs::create_directory(installation());
        setenv("VANTREL_INSTALL_DIR", installation().c_str(), 1);
        setenv("TMPDIR", installation().c_str(), 1);
        setenv("VANTREL_TIME_SCALE", "0", 1);
        setenv("NETPMXAPI_SIM_STATE", hostFile().c_str(), 1);
        unsetenv("NETPMXAPI_SIM_LOG");
        require(std::freopen("/dev/null", "r", stdin) != nullptr);
    }

    ~PrivateRoot()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string installation() const { return root_ + "/install"; }
    std::string hostFile() const { return root_ + "/host.json"; }

private:
    std::string root_;
};

const PrivateRoot& privateRoot()
{
    static const PrivateRoot root;
    return root;
}

} // namespace

void emptyPrivateFolder()
{
    fs::remove(privateRoot().hostFile());
    for (const fs::directory_entry& entry : fs::directory_iterator{privateRoot().installation()})
        fs::remove_all(entry);
}

std::string writePrivateFile(std::string_view name, std::string_view bytes)
{
    std::string path = os::joinPath(privateRoot().installation(), name);
    require(os::writeAndClose(os::openFile(path, "wb"), bytes));
    return path;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The paths on the fuzzer's own command line may be relative, so it gets its working folder back.
    const fs::path outside = fs::current_path();
    fs::current_path(privateRoot().installation());
    fuzzOne({reinterpret_cast<const char*>(data), size});
    fs::current_path(outside);
    return 0;
}
