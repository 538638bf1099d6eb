// Keeps the tables of teams and VLANs in step with the port model.
#include "vantrel/adapter/upcalls.h"

#include "core/scoped.h"

#include "vantrel/teaming/driverInfo.h"
#include "vantrel/teaming/interfaceCache.h"
#include "vantrel/teaming/teamTable.h"
#include "vantrel/teaming/vlanTable.h"

void teaming_onLoadStarted()
{
    VLANS_free_interfaces();
}

Status teaming_onPortsLoaded()
{
    const ScopedValue quiet{unread_vlan_list_said, true};
    TEAMS_init_teams();
    VLANS_init_vlans();
    // The list stays stale while it cannot be read. A VLAN list that cannot be read is the concern of the commands that
    // show or change VLANs.
    return interfaces_refresh_flag ? kFailed : CLI_ERR_NONE;
}

void teaming_onLoadFinished()
{
    const ScopedValue quiet{unread_vlan_list_said, true};
    teams_refresh_flag = true;
    TEAMS_reinit_teams(false);
    vtdriver_isVTDriverInstalled(true);
}

void teaming_onUnload()
{
    TEAM_free_teams();
    VLANS_free_interfaces();
}

void teaming_markStale()
{
    teams_refresh_flag = true;
    interfaces_refresh_flag = true;
}
