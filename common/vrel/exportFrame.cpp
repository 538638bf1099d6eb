#include "vrel/exportFrame.h"

#include <cstdio>
#include <exception>
#include <new>

Status reportException() noexcept
{
    // Straight to the stream: the print function allocates, and may be what has failed.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        std::fputs("Error: Failed to allocate memory error.\n", stderr);
        return CLI_ERR_CLI_MEMFAIL;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
    } catch (...) {
        std::fputs("Error: An unknown system error occurred.\n", stderr);
    }
    return CLI_ERR_CLI_UNKNOWN;
}
