#include "tool/WorkText.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkText, KeepsEveryCharacterOfEveryField) {
    WorkText work;
    work.kind = "solver";
    work.Add("funcion", "x^2-2");
    work.Add("raro", "a=b\\n\nline\r\\");
    work.Add("fila", "");
    work.Add("fila", "1\t2");
    const std::string text = WriteWorkText(work);
    EXPECT_EQ(text.substr(0, text.find('\n')), "quentar solver 1");
    const std::optional<WorkText> back = ReadWorkText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, "solver");
    EXPECT_EQ(back->fields, work.fields);
    EXPECT_EQ(*back->Find("fila"), "");
    EXPECT_EQ(back->Find("nada"), nullptr);
}

TEST(WorkText, RefusesWhatIsNotOurs) {
    const std::string good = "quentar solver 1\na=1\n";
    ASSERT_TRUE(ReadWorkText(good));
    for (const char* text :
         {"", "quentar solver 1", "quentar  1\n", "otro solver 1\na=1\n", "quentar solver 2\na=1\n",
          "quentar solver 1\nsin igual\n", "quentar solver 1\n=1\n", "quentar solver 1\na=1\\q\n",
          "quentar solver 1\na=1\\\n",
          // cut short: the last line has lost its line end
          "quentar solver 1\na=1\nb=2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadWorkText(text));
    }
}

} // namespace
