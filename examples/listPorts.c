/* Lists the ports from their records, then runs one command and shows what it printed. */
#include <vrel/vrel.h>

#include <stdio.h>

static VrelStatus listPorts(void)
{
    uint32_t count = 0;
    VrelStatus status = vrel_GetDiscoveredAdaptersCount(&count);

    for (uint32_t instance = 0; status == CLI_ERR_NONE && instance < count; ++instance) {
        PortInfoRecord port;
        status = vrel_GetPortInformation((int32_t)instance, &port);
        if (status == CLI_ERR_NONE)
            printf("%u  %s  %s  %s\n", instance + 1, port.model, vrel_MACToStr(port.currentMac.bytes), port.linkText);
    }
    return status;
}

static VrelStatus showLink(void)
{
    static char text[4096];
    char* words[] = {"list_ports", "-link", "1"};
    const OutputRecord toBuffer = {.buffer = text, .size = sizeof text, .mode = VREL_OUTPUT_BUFFER};
    const OutputRecord commandLine = {.mode = VREL_OUTPUT_CONSOLE};

    VrelStatus status = vrel_SetOutput(&toBuffer);
    if (status == CLI_ERR_NONE)
        status = vrel_GetNonInteractiveArgsOutput(3, words, &commandLine);
    printf("\n-link 1 said:\n%s", text);
    return status;
}

int main(int argc, char** argv)
{
    const InitRecord init = {.commandLineMode = 1, .argv = argv, .argc = (uint32_t)argc};

    VrelStatus status = vrel_Initialize(&init);
    if (status == CLI_ERR_NONE)
        status = vrel_ReLoadAdapters(&init);
    if (status == CLI_ERR_NONE)
        status = listPorts();
    if (status == CLI_ERR_NONE)
        status = showLink();

    if (status != CLI_ERR_NONE)
        fprintf(stderr, "%s\n", vrel_GetStatusDescription(status));
    vrel_Cleanup();
    return status == CLI_ERR_NONE ? 0 : 1;
}
