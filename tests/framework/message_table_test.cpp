// The message file reader: one message per "name=text" line, comments and junk
// skipped, texts kept byte for byte, and no buffer overrun whatever the file holds.
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "message_table.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// SetUp runs the base fixture's own SetUp before InitMessageList, and TearDown empties the list
// again, so one test's messages do not reach the next.
class MessageTable : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        InitMessageList();
    }
    void TearDown() override { ClearMessageList(); }

    // Returns a copy of the table in index order, as strings of its own, so the pairs stay valid
    // when a later read replaces the entries. Going by index rather than by GetMessage also keeps
    // duplicates and empty names visible.
    Pairs read(const std::string& contents) {
        hostsim::world().message_files["t.msg"] = contents;
        EXPECT_EQ(ReadMessageFile("t.msg"), 1);
        Pairs pairs;
        for (int i = 0; i < num_messages; ++i) pairs.emplace_back(message_list[i]->name, message_list[i]->message);
        return pairs;
    }
};

// The contents are a std::string and not a plain pointer because one case holds a zero byte. That
// case passes its length, 15, since a bare literal would end at the zero.
struct LineCase {
    const char* what;
    std::string contents;
    Pairs expected;
};

// The cases share one table with no clearing in between. That works because each read replaces
// what the last one stored.
TEST_F(MessageTable, LinesBecomeNamedTexts) {
    // The text ends in the byte 0xE1 so that a trimmer that took high bytes for blanks would cut
    // it off.
    const std::string accented = "Ca\xf1\xf3n=Listo ya est\xe1";
    const LineCase cases[] = {
        {"plain pair", "Welcome=Hello there\n", {{"Welcome", "Hello there"}}},
        {"blanks around the sign stay", "Name = Text\n", {{"Name ", " Text"}}},
        {"split at the first sign", "A=b=c\n", {{"A", "b=c"}}},
        {"comments and blank lines add nothing", "// comment\n   // indented\n\n  \t \nX=1\n", {{"X", "1"}}},
        {"a later // is text", "Url=see //here\n", {{"Url", "see //here"}}},
        {"a line without sign is skipped, reading goes on", "no sign here\nB=2\n", {{"B", "2"}}},
        {"trailing blanks, tabs and CR go; leading ones too", "  Key=v a l \t\r\n", {{"Key", "v a l"}}},
        {"accented bytes stay, also at the end", accented + "\r\n", {{"Ca\xf1\xf3n", "Listo ya est\xe1"}}},
        {"empty names and texts are stored", "=\nE=\n=F\n", {{"", ""}, {"E", ""}, {"", "F"}}},
        {"duplicates are both stored", "D=first\nD=second\n", {{"D", "first"}, {"D", "second"}}},
        {"no final line end", "Last=line", {{"Last", "line"}}},
        {"a NUL ends the line's text", std::string("Nul=ab\0cd\nN2=x\n", 15), {{"Nul", "ab"}, {"N2", "x"}}},
        {"binary junk without a sign adds nothing", std::string("\x01\x02\xff\xfe\x7f\n\x80\x90\xa0=\xc0\n"),
         {{"\x80\x90\xa0", "\xc0"}}},
    };
    for (const LineCase& c : cases) EXPECT_EQ(read(c.contents), c.expected) << c.what;
}

// Names are compared exactly: "Spaced " was stored with its blank, so "Spaced" misses it, and "d"
// does not match "D". A null name has a fallback text of its own.
TEST_F(MessageTable, LookupGivesTheFirstMatchOrTheFallbackTexts) {
    read("D=first\nD=second\nSpaced =x\n");
    EXPECT_STREQ(GetMessage("D"), "first");
    EXPECT_STREQ(GetMessage("Spaced"), "*Message Not Found*");
    EXPECT_STREQ(GetMessage("d"), "*Message Not Found*");
    EXPECT_STREQ(GetMessage(nullptr), "*Message Name Invalid*");
}

// Of the lines M0 to M299 the first 256 are kept, so M255 is the last one found and 44 are
// dropped. The read still returns 1, and a later AddMessageToList reports the full table with 0.
TEST_F(MessageTable, TheTableHoldsAtMost256Messages) {
    std::string contents;
    for (int i = 0; i < 300; ++i) {
        std::string n = std::to_string(i);
        contents.append("M").append(n).append("=text ").append(n).append("\n");
    }
    Pairs pairs = read(contents);
    ASSERT_EQ(pairs.size(), 256u);
    EXPECT_STREQ(GetMessage("M0"), "text 0");
    EXPECT_STREQ(GetMessage("M255"), "text 255");
    EXPECT_STREQ(GetMessage("M256"), "*Message Not Found*");
    EXPECT_EQ(AddMessageToList("more", "x"), 0);
}

TEST_F(MessageTable, ALineLongerThanTheBufferIsTakenAsTheHostDeliversIt) {
    // The host hands out at most 1024 characters per read; the rest of the line
    // arrives with the next read and is treated as a line of its own.
    std::string head = "Long=" + std::string(1019, 'a');  // 1024 characters
    std::string tail = "Tail=" + std::string(3000, 'b');
    // The tail is 3005 characters, so it comes in pieces of 1024, 1024 and 957. The first of them
    // still has its "Tail=", while the other two are all b and have no sign to split at.
    Pairs pairs = read(head + tail + "\nShort=ok\n");
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"Long", std::string(1019, 'a')}));
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{"Short", "ok"}));
    // A piece has at most 1024 characters and its "=" is not stored, which leaves 1023 for name
    // and text together.
    for (const auto& p : pairs) EXPECT_LE(p.first.size() + p.second.size(), 1023u);
}

// A failed open returns 0 before the old messages are given up, so "Keep" can still be found.
TEST_F(MessageTable, AMissingFileLeavesTheTableAsItWas) {
    read("Keep=me\n");
    EXPECT_EQ(ReadMessageFile("absent.msg"), 0);
    EXPECT_STREQ(GetMessage("Keep"), "me");
}

TEST_F(MessageTable, ASecondFileReplacesTheWholeTable) {
    read("Old=1\n");
    read("New=2\n");
    EXPECT_STREQ(GetMessage("Old"), "*Message Not Found*");
    EXPECT_STREQ(GetMessage("New"), "2");
    // The count shows that the old entry is gone and not just hidden behind the new one.
    EXPECT_EQ(num_messages, 1);
}

// The byte 0xA0 is a blank in some character sets but has to survive here. Trimming changes the
// array in place and stops at it from the right; skipping returns a pointer into the same array.
// With nothing but blanks, that pointer lands on the terminator.
TEST_F(MessageTable, WhitespaceHelpersKnowOnlyTheSixAsciiBlanks) {
    char s[] = " \t\n\v\f\r\xa0x\xa0 \t\r\n";
    RemoveTrailingWhitespace(s);
    EXPECT_STREQ(s, " \t\n\v\f\r\xa0x\xa0");
    EXPECT_STREQ(SkipInitialWhitespace(s), "\xa0x\xa0");
    char blank[] = " \t ";
    EXPECT_STREQ(SkipInitialWhitespace(blank), "");
}

}  // namespace
