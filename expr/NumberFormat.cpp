#include "expr/NumberFormat.h"
