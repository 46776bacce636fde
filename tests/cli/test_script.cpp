/*
 * Tests the script parser and the JSON writer, each against exact expected output. The parser
 * tests cover splitting text into statements and tokens, reporting the line of a syntax error, and
 * converting tokens to integer, double and bool. The writer tests cover nesting, colour text,
 * escaping, replacing bytes that are not UTF-8, and how inline containers lay out. Because the
 * writer's expected strings are compared byte for byte, they fix its indentation, separators and
 * line breaks.
 */
#include <gtest/gtest.h>

#include "cli/Script.h"
#include "platform/json/JsonWriter.h"

TEST(Script, SplitsStatementsWithStringsCommentsAndBlankLines)
{
    const char* text = "# heading\n"
                       "\n"
                       "ReadDataFile \"data dir/a.txt\" TRUE  # trailing comment\r\n"
                       "SetChartTitle \"say \\\"hi\\\"\\\\ \\n#not a comment\"\n"
                       "@drag 1 2 3 4 0x10\n"
                       "@answer \"图例项格式\" name= \"a b\" textColor=#FF0000 #comment\n";
    std::vector<CScriptStatement> st;
    CScriptError err;
    ASSERT_TRUE(ParseScript(text, st, err)) << err.reason;
    ASSERT_EQ(st.size(), 4u);
    EXPECT_EQ(st[0].line, 3);
    EXPECT_EQ(st[0].name, "ReadDataFile");
    // The trailing comment after TRUE adds no token, so ReadDataFile keeps exactly two arguments.
    ASSERT_EQ(st[0].args.size(), 2u);
    EXPECT_TRUE(st[0].args[0].quoted);
    EXPECT_EQ(st[0].args[0].text, "data dir/a.txt");
    EXPECT_EQ(st[1].args[0].text, "say \"hi\"\\ \n#not a comment");
    EXPECT_EQ(st[2].line, 5);
    // Hex words convert as integers, so 0x10 gives 16.
    EXPECT_EQ(*ScriptInteger(st[2].args[4]), 16);
    // A '#' starts a comment where a word would start; inside a word it is part of it.
    ASSERT_EQ(st[3].args.size(), 4u);
    // A space ends the word "name=", so the quoted "a b" after it is a token of its own. The
    // trailing "#comment" adds nothing, which leaves four arguments.
    EXPECT_EQ(st[3].args[1].text, "name=");
    EXPECT_TRUE(st[3].args[2].quoted);
    EXPECT_EQ(st[3].args[3].text, "textColor=#FF0000");
}

TEST(Script, ReportsTheLineOfASyntaxError)
{
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"CreateChart\nSetChartTitle \"open\n", 2},
        {"\n\n\"quoted\" 1\n", 3},
        {"SetChartTitle \"bad \\q escape\"\n", 1},
    };
    for (const auto& c : cases) {
        std::vector<CScriptStatement> st;
        CScriptError err;
        EXPECT_FALSE(ParseScript(c.text, st, err)) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text;
        // A failure carries a readable reason as well as its line.
        EXPECT_FALSE(err.reason.empty());
    }
}

TEST(Script, ConvertsArguments)
{
    // Builds a token directly, so the conversions are tested apart from the parser; quoted
    // defaults to false.
    auto tok = [](const char* s, bool quoted = false) { return CScriptToken{quoted, s}; };
    EXPECT_EQ(*ScriptInteger(tok("-12")), -12);
    // The result compares equal to a positive long long literal, so 0xFFFEFBFF is not wrapped to a
    // negative 32-bit value.
    EXPECT_EQ(*ScriptInteger(tok("0xFFFEFBFF")), 0xFFFEFBFFll);
    EXPECT_FALSE(ScriptInteger(tok("1.5")));
    // A quoted token is refused as an integer even when its text is all digits.
    EXPECT_FALSE(ScriptInteger(tok("12", true)));
    EXPECT_DOUBLE_EQ(*ScriptDouble(tok("4.5")), 4.5);
    EXPECT_DOUBLE_EQ(*ScriptDouble(tok("-1e3")), -1000.0);
    // A comma as the decimal separator is refused.
    EXPECT_FALSE(ScriptDouble(tok("4,5")));
    EXPECT_TRUE(*ScriptBool(tok("TRUE")));
    EXPECT_FALSE(*ScriptBool(tok("0")));
    // "yes" is refused, while TRUE and 0 convert.
    EXPECT_FALSE(ScriptBool(tok("yes")));
}

TEST(JsonWriter, WritesNestedValuesColoursAndRoundTripNumbers)
{
    CJsonWriter w;
    w.BeginObject();
    // Numbers print in their shortest form: 0.1 stays 0.1 and 1e-300 stays 1e-300, not a long
    // expansion.
    w.Key("a").BeginArray().Number(0.1).Number(1e-300).Int(-3).EndArray();
    // The colour prints its bytes low first: 0x00FF8080 becomes #8080FF.
    w.Key("c").Color(0x00FF8080);
    w.Key("s").String("x\"\n\x01");
    w.Key("n").Null();
    w.Key("e").BeginArray().EndArray();
    w.EndObject();
    // Lined containers put each member on its own line, indented two spaces per level, with ": "
    // after each key. An empty array stays [] on one line.
    EXPECT_EQ(w.str(), "{\n  \"a\": [\n    0.1,\n    1e-300,\n    -3\n  ],\n  \"c\": \"#8080FF\",\n"
                       "  \"s\": \"x\\\"\\n\\u0001\",\n  \"n\": null,\n  \"e\": []\n}");
}

// Names in another encoding (GBK files, Latin-1 scripts) must not make the scene unreadable.
TEST(JsonWriter, ReplacesEachByteThatIsNotUtf8)
{
    // Each rejected byte gets its own U+FFFD, so the number of replacements equals the number of
    // bad bytes. The four GBK bytes give four, and the cut-short three-byte sequence gives two
    // after the 'a'.
    const std::pair<std::string, std::string> cases[] = {
        {"季度", "季度"},                                      // well-formed text is kept
        {"\xBC\xBE\xB6\xC8", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // GBK bytes
        {"a\xE5\xAD", "a\\ufffd\\ufffd"},                      // a sequence cut short
        {"\xC0\xAF", "\\ufffd\\ufffd"},                        // overlong '/'
        {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},             // a surrogate
        {"\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // above U+10FFFF
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},            // four bytes, then ASCII
    };
    for (const auto& [in, out] : cases) {
        CJsonWriter w;
        w.String(in);
        EXPECT_EQ(w.str(), "\"" + out + "\"") << in;
    }
}

// Inline containers put their members on one line; a lined container inside one indents by the
// lined containers around it only.
TEST(JsonWriter, InlineContainersKeepTheirMembersOnOneLine)
{
    // Inline containers join their members with ", " and no newline. The lined array "list",
    // opened inside the inline object "two", breaks onto new lines. Its members are indented by
    // the single lined object around it, and its closing bracket returns to that object's member
    // level.
    CJsonWriter w;
    w.BeginObject();
    w.Key("one").BeginObject(true).Key("a").Int(1).Key("b").BeginArray(true).EndArray().EndObject();
    w.Key("two").BeginObject(true).Key("c").String("x").Key("list").BeginArray();
    w.BeginObject(true)
        .Key("d")
        .Int(2)
        .Key("e")
        .BeginArray(true)
        .Int(3)
        .Int(4)
        .EndArray()
        .EndObject();
    w.BeginObject(true).EndObject();
    w.EndArray().EndObject();
    // An inline array holding a lined one: "[[" opens on one line, 5 is indented as one level
    // inside the top object, and "]]" closes together.
    w.Key("three").BeginArray(true).BeginArray().Int(5).EndArray().EndArray();
    w.EndObject();
    EXPECT_EQ(w.str(), "{\n"
                       "  \"one\": {\"a\": 1, \"b\": []},\n"
                       "  \"two\": {\"c\": \"x\", \"list\": [\n"
                       "    {\"d\": 2, \"e\": [3, 4]},\n"
                       "    {}\n"
                       "  ]},\n"
                       "  \"three\": [[\n"
                       "    5\n"
                       "  ]]\n"
                       "}");
}
