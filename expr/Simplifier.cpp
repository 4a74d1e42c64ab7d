#include "expr/Simplifier.h"
