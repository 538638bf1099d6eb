// Board configuration. A file holds the word "board", a device id in hexadecimal and a version.
#include "sim/library/call.h"
#include "sim/library/subjects.h"

#include <fstream>

using namespace sim;

namespace {

CNA_STATUS writeBoardConfig(const char* function, CNA_ADAPTER_HANDLE handle, const char* path)
{
    return Call(function).withText("path", path).needs(path).onAdapter(handle, [&](const Adapter& adapter) {
        std::ifstream file(path);
        std::string title;
        uint32_t deviceId = 0;
        std::string version;
        if (!(file >> title >> std::hex >> deviceId >> version) || title != "board")
            return CNA_STATUS_IMAGE_CORRUPT;
        if (deviceId != adapterProperties(adapter).DeviceID)
            return CNA_STATUS_IMAGE_MISMATCH;
        adapter["versions"].set("boardConfig", version);
        return CNA_STATUS_SUCCESS;
    });
}

} // namespace

CNA_STATUS cnaUpdateBoardConfig(CNA_ADAPTER_HANDLE handle, const char* path)
{
    return writeBoardConfig(__func__, handle, path);
}

CNA_STATUS cnaReplaceBoardConfig(CNA_ADAPTER_HANDLE handle, const char* path)
{
    return writeBoardConfig(__func__, handle, path);
}
