// What the fuzz targets share. Each of them runs in a private folder, with its standard input at the end.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// The target itself. A crash, a leak, a hang or an exception is a find.
void fuzzOne(std::string_view input);

// So is a broken promise of the reader.
inline void require(bool promise)
{
    if (!promise)
        std::abort();
}

// The working and installation folder, without any file, and the demo host as it was at first.
void emptyPrivateFolder();

// Writes the bytes into the private folder, and gives the file's path.
std::string writePrivateFile(std::string_view name, std::string_view bytes);
