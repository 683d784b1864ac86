// Which message file InitializeDLL reads: named after the script identifier's base
// name and the host's language, the built-in name without an identifier, the
// English retry where the module has it, and one error print when nothing is read.
#include <string>
#include <vector>

#include "fixture.h"
#include "message_file.h"
#include "message_table.h"

namespace {

// The first quoted argument of each recorded call to `function`.
std::vector<std::string> first_strings(const std::vector<std::string>& lines, const std::string& function) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (line.compare(0, function.size() + 1, function + "(") != 0) continue;
        size_t open = line.find('"');
        size_t close = line.find('"', open + 1);
        out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

const MessageFileVariant kFourSuffixes = {"quellar1.msg", LANGUAGE_FRENCH, false};
const MessageFileVariant kFiveSuffixesWithFallback = {"veskar.msg", LANGUAGE_POLISH, true};

struct ChoiceCase {
    const MessageFileVariant* variant;
    const char* script_identifier;  // null: the built-in name
    int language;
    std::vector<std::string> files;  // message files present in the world
    std::vector<std::string> tried;  // File_Open names, in order
    std::string error_name;          // "" when no error print is expected
};

class MessageFileChoice : public HostFixture {
protected:
    void TearDown() override { ClearMessageList(); }
};

TEST_F(MessageFileChoice, NamesTheFileAfterTheIdentifierAndTheLanguage) {
    const ChoiceCase cases[] = {
        {&kFourSuffixes, "C:\\games\\levels\\quellar1.dll", 0, {"quellar1.msg"}, {"quellar1.msg"}, ""},
        {&kFourSuffixes, "quellar1.dll", 1, {"quellar1_GER.msg"}, {"quellar1_GER.msg"}, ""},
        {&kFourSuffixes, "/levels/quellar1.dll", 2, {"quellar1_SPN.msg"}, {"quellar1_SPN.msg"}, ""},
        {&kFourSuffixes, "quellar1", 3, {"quellar1_ITN.msg"}, {"quellar1_ITN.msg"}, ""},
        {&kFourSuffixes, "d:quellar1.dll", 4, {"quellar1_FRN.msg"}, {"quellar1_FRN.msg"}, ""},
        // four-suffix modules know no Polish file, and never retry in English
        {&kFourSuffixes, "quellar1.dll", 5, {"quellar1.msg"}, {"quellar1.msg"}, ""},
        {&kFourSuffixes, "quellar1.dll", 1, {"quellar1.msg"}, {"quellar1_GER.msg"}, "quellar1_GER.msg"},
        {&kFourSuffixes, "a.b\\renamed.v2.dll", 0, {}, {"renamed.v2.msg"}, "renamed.v2.msg"},
        // no identifier: the built-in name, taken as English whatever the host says
        {&kFourSuffixes, nullptr, 1, {"quellar1.msg"}, {"quellar1.msg"}, ""},
        {&kFiveSuffixesWithFallback, nullptr, 4, {}, {"veskar.msg"}, "veskar.msg"},
        // the fallback variant: the language file, then the English one
        {&kFiveSuffixesWithFallback, "veskar.dll", 5, {"veskar_POL.msg"}, {"veskar_POL.msg"}, ""},
        {&kFiveSuffixesWithFallback, "veskar.dll", 4, {"veskar.msg"}, {"veskar_FRN.msg", "veskar.msg"}, ""},
        {&kFiveSuffixesWithFallback, "veskar.dll", 2, {}, {"veskar_SPN.msg", "veskar.msg"}, "veskar.msg"},
        {&kFiveSuffixesWithFallback, "veskar.dll", 0, {}, {"veskar.msg"}, "veskar.msg"},
        // an unknown language number has no suffix but still earns the retry
        {&kFiveSuffixesWithFallback, "veskar.dll", 9, {}, {"veskar.msg", "veskar.msg"}, "veskar.msg"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.script_identifier ? c.script_identifier : "(null)") + " language " +
                     std::to_string(c.language));
        hostsim::reset();
        hostsim::world().language = c.language;
        for (const std::string& f : c.files) hostsim::world().message_files[f] = "Welcome=Hi\n";
        InitMessageList();
        LoadMessageFile(*c.variant, c.script_identifier);
        std::vector<std::string> lines = calls();
        EXPECT_EQ(first_strings(lines, "File_Open"), c.tried);
        std::vector<std::string> printed = first_strings(lines, "mprintf");
        if (c.error_name.empty()) {
            EXPECT_TRUE(printed.empty());
            EXPECT_STREQ(GetMessage("Welcome"), "Hi");
        } else {
            EXPECT_EQ(printed, std::vector<std::string>{"ERROR: Could not load message file - " + c.error_name + "\\n"});
            EXPECT_STREQ(GetMessage("Welcome"), "*Message Not Found*");
        }
        ClearMessageList();
    }
}

TEST_F(MessageFileChoice, ANameTooLongForTheNameBuffersCountsAsUnreadable) {
    // A base name of 257 characters fits no 260-character buffer with ".msg".
    std::string base(257, 'n');
    std::string identifier = "C:\\levels\\" + base + ".dll";
    hostsim::world().language = 1;
    hostsim::world().message_files[base + ".msg"] = "Welcome=Hi\n";
    InitMessageList();
    LoadMessageFile(kFiveSuffixesWithFallback, identifier.c_str());
    std::vector<std::string> lines = calls();
    EXPECT_TRUE(first_strings(lines, "File_Open").empty());
    std::vector<std::string> printed = first_strings(lines, "mprintf");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].rfind("ERROR: Could not load message file - nnnn", 0), 0u);
    EXPECT_LE(printed[0].size(), std::string("ERROR: Could not load message file - \\n").size() + 260);
    EXPECT_STREQ(GetMessage("Welcome"), "*Message Not Found*");
}

TEST_F(MessageFileChoice, TheLongestNameThatFitsIsRead) {
    // 252 characters of base name + "_GER" + ".msg" = 260, the buffers' capacity.
    std::string base(252, 'k');
    hostsim::world().language = 1;
    hostsim::world().message_files[base + "_GER.msg"] = "Welcome=Hi\n";
    InitMessageList();
    LoadMessageFile(kFourSuffixes, (base + ".dll").c_str());
    EXPECT_EQ(first_strings(calls(), "File_Open"), std::vector<std::string>{base + "_GER.msg"});
    EXPECT_STREQ(GetMessage("Welcome"), "Hi");
}

}  // namespace
