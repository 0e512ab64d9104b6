// The services of the application core's periphery that start-up and shutdown
// call: user data store, crash dumps, language, server-group choice, remote
// configuration, usage records and the conversion tracker.
#pragma once

#include "CloudConfig.h"
#include "ConversionTracker.h"
#include "MLanguage.h"
#include "MSubmitDump.h"
#include "MTallix.h"
#include "ServerHost.h"

// User data store ("userdata.dat"): loaded at start.
#include "UserDataStore.h"
