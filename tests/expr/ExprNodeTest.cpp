/*
 * Pins down how expression trees are built, copied, compared, overwritten and freed, mostly by
 * their prefix text from TreeText. MakeNode takes over the subtrees moved into it, while the named
 * builders such as MakeSum take references and copy, so their operands stay with the caller. The
 * last test repeats copying, comparing and freeing on a chain too deep for recursion.
 */
#include "expr/ExprNode.h"

#include <gtest/gtest.h>

namespace {

TEST(ExprNode, Construction) {
    EXPECT_EQ(TreeText(ExprNode()), "0");
    EXPECT_EQ(TreeText(ExprNode('x')), "x");
    ExprNode sum('+', MakeLeaf('x'), MakeLeaf('2'));
    EXPECT_EQ(TreeText(sum), "+(x,2)");
}

TEST(ExprNode, BuildersCopyTheirOperands) {
    ExprTree x = MakeLeaf('x');
    ExprTree square = MakePower(*x, *MakeLeaf('2'));
    // Both operands are one tree, so each side needs its own copy. Changing square afterwards must
    // not show in the product.
    ExprTree both = MakeProduct(*square, *square); // the same tree twice
    EXPECT_EQ(TreeText(*both), "*(^(x,2),^(x,2))");
    square->left->code = '3';
    EXPECT_EQ(TreeText(*both), "*(^(x,2),^(x,2))");
    EXPECT_NE(both->left.get(), both->right.get());

    const struct {
        ExprTree tree;
        const char* text;
    } cases[] = {
        {MakeQuotient(*x, *x), "/(x,x)"},
        {MakeSum(*x, *x), "+(x,x)"},
        {MakeDifference(*x, *x), "-(x,x)"},
        {MakeExp(*x), "e(x)"},
        {MakeLog10(*x), "l(x)"},
        {MakeLn(*x), "n(x)"},
        {MakeSin(*x), "s(x)"},
        {MakeCos(*x), "c(x)"},
        {MakeTan(*x), "t(x)"},
        {MakeNeg(*x), "g(x)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreeText(*c.tree), c.text);
}

// Code e is Euler's number as a leaf and the exponential when it has a child. Only the leaf as
// base turns a power into e(x); a base that is itself e(x) keeps the ^ node.
TEST(ExprNode, PowerOfEulersNumberIsTheExponential) {
    ExprTree e = MakeLeaf('e');
    ExprTree x = MakeLeaf('x');
    EXPECT_EQ(TreeText(*MakePower(*e, *x)), "e(x)");
    EXPECT_EQ(TreeText(*MakePower(*x, *e)), "^(x,e)");
    ExprTree ex = MakeExp(*x);
    EXPECT_EQ(TreeText(*MakePower(*ex, *MakeLeaf('2'))), "^(e(x),2)");
}

TEST(ExprNode, CopyIsIndependent) {
    ExprTree source = MakeNode('+', MakeNode('s', MakeLeaf('x')), MakeLeaf('A'));
    ExprTree copy = CopyTree(*source);
    EXPECT_TRUE(SameTree(*source, *copy));
    copy.reset();
    EXPECT_EQ(TreeText(*source), "+(s(x),A)");
}

TEST(ExprNode, AssignFromOwnSubtree) {
    ExprTree tree = MakeNode('*', MakeNode('+', MakeLeaf('x'), MakeLeaf('1')), MakeLeaf('2'));
    // The source lies inside the target, so it must survive the release of the target's old
    // children. (x+1)*2 becomes x+1, then 1.
    AssignTree(*tree, *tree->left);
    EXPECT_EQ(TreeText(*tree), "+(x,1)");
    AssignTree(*tree, *tree->right);
    EXPECT_EQ(TreeText(*tree), "1");
}

// The node's former children are dropped, and empty text gives the code '\0'.
TEST(ExprNode, SetLeafFromText) {
    ExprTree tree = MakeNode('+', MakeLeaf('x'), MakeLeaf('1'));
    SetLeafFromText(*tree, "p");
    EXPECT_EQ(TreeText(*tree), "p");
    SetLeafFromText(*tree, "");
    EXPECT_EQ(tree->code, '\0');
    EXPECT_TRUE(tree->IsLeaf());
}

TEST(ExprNode, SameTreeComparesShapeAndCodes) {
    ExprTree a = MakeNode('+', MakeLeaf('x'), MakeLeaf('1'));
    EXPECT_TRUE(SameTree(*a, *CopyTree(*a)));
    EXPECT_FALSE(SameTree(*a, *MakeNode('+', MakeLeaf('x'), MakeLeaf('2'))));
    // A missing right child counts as a difference, even though the codes present agree.
    EXPECT_FALSE(SameTree(*a, *MakeNode('+', MakeLeaf('x'))));
    EXPECT_FALSE(SameTree(*a, *MakeNode('*', MakeLeaf('x'), MakeLeaf('1'))));
}

// Fitted polynomials make long right-grouped chains: copying, comparing and freeing them must
// not use one stack frame per level.
TEST(ExprNode, VeryLongChains) {
    const int length = 400'000; // deeper than the stack holds frames for
    ExprTree chain = MakeLeaf('x');
    for (int i = 0; i < length; ++i)
        chain = MakeNode('+', MakeLeaf('1'), std::move(chain));
    ExprTree copy = CopyTree(*chain);
    EXPECT_TRUE(SameTree(*chain, *copy));
    // FreeTree also nulls the pointer. The original chain goes at the end of the scope through its
    // destructor, which has to manage the same depth.
    FreeTree(copy);
    EXPECT_EQ(copy, nullptr);
}

} // namespace
