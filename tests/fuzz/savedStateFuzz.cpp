// A file of saved teams and VLANs, read and shown.
#include "fuzzTarget.h"

#include "vantrel/teaming/savedStateView.h"

void fuzzOne(std::string_view input)
{
    const std::string path = writePrivateFile("vtstate.cfg", input);
    vtdriver_vtcfgview_implementation(path);
    vtcfg_load_vtinfo_storage(path, true);
    vtcfg_free_vtinfo_storage();
}
