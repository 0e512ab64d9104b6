#include "MEvent.h"
