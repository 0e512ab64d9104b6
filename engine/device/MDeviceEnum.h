// The device enumerator singleton (disks, volumes, images, service devices).
#pragma once

#include "krinto/Krinto.h"

IMDeviceEnum *GetDeviceEnumInstance();
