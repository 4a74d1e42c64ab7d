#pragma once
// The gate between typed text and tree: checks a function text and rewrites it into the
// prepared form the parser reads.

#include <string>
#include <string_view>

// Results: 0 accepted (text now prepared), 1 parentheses, 2 malformed number, 3 invalid
// character or name, 4 operator where an operand is expected, 6 empty or ends with an operator.
// The text and the ConstantTable are replaced only when the result is 0.
int PrepareExpression(std::string& text);

// Replaces every occurrence of name by the single code character.
void ReplaceName(std::string& text, std::string_view name, char code);
