// The line writer of the host export's XML, which indents by the number of open elements.
#pragma once

#include <cstdio>
#include <string_view>

enum class XmlTag { Opening, Closing };

// False when the elements are nested too deeply (which is reported) or the line cannot be written.
bool Core_WriteXmlTag(std::FILE* file, XmlTag kind, std::string_view name);
