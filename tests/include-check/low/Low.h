#pragma once
// A lower folder that includes a higher one: the include check must refuse it.
#include "glm/glm.hpp"
#include "high/High.h"
#include "low/Other.h"
