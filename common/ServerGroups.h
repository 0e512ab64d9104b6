// The hosts of the two regional server groups, shared by Veskar and upwell so
// that both race and address the same machines: the probe (configuration)
// host, the update download host and the collector host of each group. A
// build for another deployment defines the macros.
#pragma once

#ifndef FM_SERVER_GROUP_SV
#define FM_SERVER_GROUP_SV "cfg-sv.fennmark.com", "dl-sv.fennmark.com", "rp-sv.fennmark.com"
#endif
#ifndef FM_SERVER_GROUP_JB
#define FM_SERVER_GROUP_JB "cfg-jb.fennmark.com", "dl-jb.fennmark.com", "rp-jb.fennmark.com"
#endif
