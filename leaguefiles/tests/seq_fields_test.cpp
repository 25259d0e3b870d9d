/*
 * Checks the sequential field reader and its writers. Fields end at a comma or a line end, CR LF
 * or LF; leading blanks and a UTF-8 byte order mark are skipped, and quoted text may hold commas.
 * Numbers may have surrounding blanks and a sign. A bad number, a missing field or a missing file
 * throws FileError naming the source, quoting only the start of a huge field. lineForm and
 * commaLine write fields that read back the same.
 */
#include "leaguefiles/seq_fields.h"

#include <gtest/gtest.h>

#include "leaguefiles/error.h"

using leaguefiles::FieldReader;

TEST(SeqFields, ReadsTextFieldsByEveryRule) {
    struct Case {
        const char* input;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"a,b\nc\n", {"a", "b", "c"}},
        {"   lead,  x  \r\n", {"lead", "x"}},
        {"a,\r\nb\r\n", {"a", "b"}},  // line end after a comma adds no field
        {"\"New, League\",x\r\n", {"New, League", "x"}},
        {"\"quoted\"  junk,next\r\n", {"quoted", "next"}},
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},  // an empty line is an empty field
        {"last", {"last"}},
        {"\xEF\xBB\xBFNFL\r\n", {"NFL"}},
    };
    for (const Case& c : cases) {
        FieldReader in(c.input);
        std::vector<std::string> got;
        while (!in.atEnd()) got.push_back(in.text());
        EXPECT_EQ(got, c.fields) << c.input;
    }
}

TEST(SeqFields, NumbersIgnoreSurroundingBlanks) {
    // The quoted "5" still reads as a number, and "+2" reads as 2.
    FieldReader in(" 14 \r\n-3 \r\n 0 ,7,+2\r\n\"5\"\r\n");
    EXPECT_EQ(in.number(), 14);
    EXPECT_EQ(in.number(), -3);
    EXPECT_EQ(in.number(), 0);
    EXPECT_EQ(in.number(), 7);
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(in.number(), 5);
    EXPECT_TRUE(in.atEnd());
}

TEST(SeqFields, BadNumbersAndMissingFieldsAreErrorsNamingTheSource) {
    // Letters, a digit followed by letters, an empty field, a value beyond int range and two
    // numbers in one field are each refused.
    for (const char* bad : {"abc\r\n", "3a7\r\n", "\r\n", "99999999999\r\n", "1 2\r\n"}) {
        FieldReader in(bad, "/x/NFL.lge");
        try {
            in.number();
            ADD_FAILURE() << "accepted " << bad;
        } catch (const leaguefiles::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("/x/NFL.lge"), std::string::npos);
        }
    }
    FieldReader empty("", "/x/NFL.lge");
    EXPECT_THROW(empty.text(), leaguefiles::FileError);
    EXPECT_THROW(FieldReader::fromFile("/no/such/dir/league.id1"), leaguefiles::FileError);
}

TEST(SeqFields, AHugeFieldIsQuotedInPartInItsError) {
    // Five million digits followed by a letter; the error quotes only the start, ending in "...",
    // so the message stays under 200 characters.
    leaguefiles::FieldReader in(std::string(5'000'000, '9') + "x", "big.dat");
    try {
        in.number();
        FAIL();
    } catch (const leaguefiles::FileError& e) {
        const std::string what = e.what();
        EXPECT_LT(what.size(), 200u);
        EXPECT_NE(what.find("Type mismatch: \"9999"), std::string::npos) << what;
        EXPECT_NE(what.find("...\" is not a number in big.dat"), std::string::npos) << what;
    }
}

TEST(SeqFields, WritingFormsReadBack) {
    const std::vector<leaguefiles::Field> fields{0, -2, std::string("Big Sky League"), 14};
    // lineForm writes one field per line, each number with a sign place and a trailing blank and
    // text bare; commaLine writes numbers bare and text quoted.
    EXPECT_EQ(leaguefiles::lineForm(fields), " 0 \r\n-2 \r\nBig Sky League\r\n 14 \r\n");
    EXPECT_EQ(leaguefiles::commaLine(fields), "0,-2,\"Big Sky League\",14\r\n");
    for (const std::string& text :
         {leaguefiles::lineForm(fields), leaguefiles::commaLine(fields)}) {
        FieldReader in(text);
        EXPECT_EQ(in.number(), 0);
        EXPECT_EQ(in.number(), -2);
        EXPECT_EQ(in.text(), "Big Sky League");
        EXPECT_EQ(in.number(), 14);
        EXPECT_TRUE(in.atEnd());
    }
}
