/* The public header is plain C, and a host that has nothing else can find the ports. */
#include <vrel/vrel.h>

int main(void)
{
    InitRecord init = {0};
    uint32_t ports = 0;

    const bool found = vrel_Initialize(&init) == CLI_ERR_NONE && vrel_ReLoadAdapters(&init) == CLI_ERR_NONE &&
                       vrel_GetDiscoveredAdaptersCount(&ports) == CLI_ERR_NONE && ports == 8;
    return vrel_Cleanup() == CLI_ERR_NONE && found ? 0 : 1;
}
