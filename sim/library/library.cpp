// Loading, feature masks, log settings, the cache and memory.
#include "sim/library/call.h"

using namespace sim;

namespace {

// A mask belongs to the process; until it is set, the state's "features" give it.
struct FeatureMask {
    const char* key;
    std::optional<uint32_t> value;
};

FeatureMask mvToolsMask{"mvTools"};
FeatureMask nparMask{"npar"};
FeatureMask generalMask{"general"};

CNA_STATUS getMask(const char* function, const FeatureMask& mask, uint32_t* value)
{
    return Call(function).needs(value).anytime(
        [&] { *value = mask.value.value_or(host()["features"].get(mask.key, 0u)); });
}

CNA_STATUS setMask(const char* function, FeatureMask& mask, uint32_t value)
{
    return Call(function).with("mask", formatNumbers("0x%08x", value)).anytime([&] { mask.value = value; });
}

} // namespace

CNA_STATUS cnaLoadLibrary()
{
    return Call(__func__).refreshing().anytime([] {
        requireSoundState();
        setLoaded(true);
    });
}

CNA_STATUS cnaFreeLibrary()
{
    return Call(__func__).anytime([] { setLoaded(false); });
}

CNA_STATUS cnaGetVersion(char* text, uint32_t size)
{
    return Call(__func__).needs(text).anytime(
        [&] { return copyText(text, size, host().get("libraryVersion", "1.14.6.0")); });
}

CNA_STATUS cnaFreeMem(void* block)
{
    const std::string name = blockName(block);
    return Call(__func__).with("block", name.empty() ? (block ? "unknown" : "null") : name).needs(block).anytime([&] {
        return releaseBlock(block) ? CNA_STATUS_SUCCESS : CNA_STATUS_INVALID_PARAM;
    });
}

CNA_STATUS cnaMVToolsGetAPIFeatures(uint32_t* mask)
{
    return getMask(__func__, mvToolsMask, mask);
}

CNA_STATUS cnaMVToolsSetAPIFeatures(uint32_t mask)
{
    return setMask(__func__, mvToolsMask, mask);
}

CNA_STATUS cnaNparGetAPIFeatures(uint32_t* mask)
{
    return getMask(__func__, nparMask, mask);
}

CNA_STATUS cnaNparSetAPIFeatures(uint32_t mask)
{
    return setMask(__func__, nparMask, mask);
}

CNA_STATUS cnaGetAPIFeatures(uint32_t* mask)
{
    return getMask(__func__, generalMask, mask);
}

CNA_STATUS cnaSetAPIFeatures(uint32_t mask)
{
    return setMask(__func__, generalMask, mask);
}

// The simulator has no event log and no cache of data: the next four calls only show in the call log.

CNA_STATUS cnaSetEventLogFilter(uint32_t level)
{
    return Call(__func__).with("level", level).anytime([] {});
}

CNA_STATUS cnaSetEventLogFile(const char* path)
{
    return Call(__func__).withText("path", path).needs(path).anytime([] {});
}

CNA_STATUS cnaSetCacheDataMode(uint8_t enabled)
{
    return Call(__func__).with("enabled", enabled).anytime([] {});
}

CNA_STATUS cnaDeleteCacheData()
{
    return Call(__func__).anytime([] {});
}

CNA_STATUS cnaRefreshCacheData()
{
    return Call(__func__).refreshing().anytime(requireSoundState);
}

CNA_STATUS cnaDeleteCacheHandles()
{
    return Call(__func__).anytime(closeAllHandles);
}
