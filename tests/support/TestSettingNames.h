// The environment name of each test-build setting (TestSettings.cpp).
#pragma once

#include "system/TestSetting.h"

namespace fmtest {

// Null only for TestSetting::Count.
const char *TestSettingName(fmplat::TestSetting setting);

} // namespace fmtest
