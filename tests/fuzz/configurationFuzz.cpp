// The configuration file, as far as the feature masks. The trace file that it may name is never opened.
#include "fuzzTarget.h"

#include "core/appConfig.h"
#include "core/featureMasks.h"

void fuzzOne(std::string_view input)
{
    const std::vector<cfgn_name_value> pairs = cfgn_parse_config_text(input);
    for (const cfgn_name_value& pair : pairs)
        require(!pair.name.empty() && (pair.name + pair.value).find_first_of("=#\n") == std::string::npos);

    cfgn_set_defaults();
    cfgn_apply_name_value_list(pairs);
    cfgn_validate_bitmasks();
    for (const MaskType type : {MaskType::MvTools, MaskType::Npar, MaskType::NetPmxApi, MaskType::Vantrel})
        cfgn_configure_mask(0, type);
}
