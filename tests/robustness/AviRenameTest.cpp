#include "RobustnessFixture.h"
