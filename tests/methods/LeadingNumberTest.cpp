/*
 * Pins down how ReadLeadingNumber reads typed text: the longest number at the start counts, what
 * follows it is ignored, and text that starts with no number gives 0.
 */
#include "methods/LeadingNumber.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LeadingNumber, ReadsTheLongestNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    // An unfinished exponent is dropped, so "2e+" reads as 2. With two commas neither is a decimal
    // comma: "1,5,2" stops at the first and gives 1.
    const Case cases[] = {
        {"0.000001", 0.000001},
        {"  12.5abc", 12.5},
        {"-3", -3.0},
        {"+4.", 4.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"2e", 2.0},
        {"2e+", 2.0},
        {"1.5e-2x", 0.015},
        {"abc", 0.0},
        {"", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"--1", 0.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"1..2", 1.0},
        {"\t7", 7.0},
        {"3 4", 3.0},
        // A decimal comma, when it is the only separator.
        {"1,5", 1.5},
        {"-0,001", -0.001},
        {",5", 0.5},
        {"1,5,2", 1.0},
        {"1.5,2", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(c.text), c.value);
    }
}

TEST(LeadingNumber, OutOfRangeReadsAsInfinityOrZero) {
    EXPECT_EQ(ReadLeadingNumber("1e999"), HUGE_VAL);
    EXPECT_EQ(ReadLeadingNumber("-1e999"), -HUGE_VAL);
    EXPECT_EQ(ReadLeadingNumber("1e-999"), 0.0);
}
