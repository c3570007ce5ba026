#include "capture/MachineConfigFile.h"
