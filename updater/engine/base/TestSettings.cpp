/*
 * Keeps one settings record, built on first use; a reset empties it in place.
 */
#include "TestSettings.h"

namespace upwell {

UpwellTestSettings &TestSettings()
{
    static UpwellTestSettings settings;
    return settings;
}

void ResetTestSettings() { TestSettings() = UpwellTestSettings(); }

} // namespace upwell
