// Veskar's compiled-in pictures, style sheets and tables (":/images/...",
// ":/qss/...", ":/config/..."). They live in a static library, so whoever
// reads them registers them first; calling this more than once is harmless.
#pragma once

void FmInitResources();
