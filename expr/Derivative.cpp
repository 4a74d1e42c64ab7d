#include "expr/Derivative.h"
