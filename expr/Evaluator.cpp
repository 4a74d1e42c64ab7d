#include "expr/Evaluator.h"
