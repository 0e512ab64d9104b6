#pragma once

// Starts the updater ("upwell" in the program folder) detached; silent adds
// the switches of an automatic run. Nothing is reported.
void startUpdater(bool silent);
