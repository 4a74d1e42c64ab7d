#include "expr/Parser.h"
