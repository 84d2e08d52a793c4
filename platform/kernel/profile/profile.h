// The profile as the rest of the kernel sees it: the profile store, raw
// values under (application, key) names.  The other headers of profile/
// are its own.
#pragma once

#include "platform/kernel/profile/profile_store.h"
