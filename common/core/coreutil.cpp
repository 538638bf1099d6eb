#include "core/coreutil.h"

#include "core/appTrace.h"

namespace {

constexpr std::size_t kDeepestNesting = 0xf0;

std::size_t xmlDepth = 0;

bool writeIndented(std::FILE* file, std::size_t depth, const std::string& tag)
{
    return std::fputs((std::string(2 * depth, ' ') + tag).c_str(), file) >= 0;
}

} // namespace

bool Core_WriteXmlTag(std::FILE* file, XmlTag kind, std::string_view name)
{
    if (file == nullptr)
        return false;
    if (xmlDepth > kDeepestNesting) {
        printError("Program Error: XML depth too large (> 0xf0)\n");
        return false;
    }
    if (kind == XmlTag::Opening)
        return writeIndented(file, xmlDepth++, formatText("<%s>\n", name));
    if (xmlDepth > 0)
        --xmlDepth;
    return writeIndented(file, xmlDepth, formatText("</%s>\n", name));
}
