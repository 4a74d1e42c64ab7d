#include "expr/Prepare.h"
