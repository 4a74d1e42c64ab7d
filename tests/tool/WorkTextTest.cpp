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

TEST(WorkText, ANulByteOrTextThatIsNotUtf8IsDamage) {
    using namespace std::string_literals;
    // Accents, a symbol beyond the first plane and the last character Unicode has are text.
    ASSERT_TRUE(ReadWorkText("quentar solver 1\nfuncion=\u00f1+\u221a\U0001F600\U0010FFFF\n"));
    for (const std::string& text :
         {"quentar solver 1\nfuncion=x\0\n"s, "quentar solver 1\nfuncion=x\n\0"s,
          "quentar solver 1\nfuncion=\xff\n"s,             // no character starts so
          "quentar solver 1\nfuncion=\xc3\n"s,             // a character cut short
          "quentar solver 1\nfuncion=\xc3\x28\n"s,         // a bad following byte
          "quentar solver 1\nfuncion=\xc0\xaf\n"s,         // "/" written long
          "quentar solver 1\nfuncion=\xe0\x80\xaf\n"s,     // again, in three bytes
          "quentar solver 1\nfuncion=\xed\xa0\x80\n"s,     // a UTF-16 surrogate
          "quentar solver 1\nfuncion=\xf4\x90\x80\x80\n"s, // past U+10FFFF
          "quentar solver 1\nfuncion=x\xc3"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(ReadWorkText(text));
    }
}

TEST(WorkText, AValueWithANulIsWrittenWithoutIt) {
    using namespace std::string_literals;
    WorkText work;
    work.kind = "solver";
    work.Add("funcion", "x\0+1"s);
    const std::optional<WorkText> back = ReadWorkText(WriteWorkText(work));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->Find("funcion"), "x+1");
}

} // namespace
