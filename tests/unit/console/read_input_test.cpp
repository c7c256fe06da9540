/*
 * Feeds readInteger and readWord from string streams and checks the status, the value handed back
 * and what is left unread. The unread part matters because the next read starts there: a number or
 * word leaves its delimiter in the stream, while a line without a number is dropped with its
 * newline. The table tests use a new stream for each case; the others make several calls on one
 * stream to show how reads follow on from each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>

#include "console/read_input.h"

namespace {

// istreambuf_iterator does not skip white space as >> would, so a newline left behind shows in the
// comparison. The call empties the stream, so it comes last in each case.
std::string rest(std::istringstream &in) {
    in.clear();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReadInteger, Cases) {
    // No case has 77 in its input, so finding it afterwards shows that the call left the value
    // alone.
    constexpr std::int32_t untouched = 77;
    const struct {
        const char *input;
        readStatus status;
        std::int32_t value;
        const char *left;
    } cases[] = {
        {"5\n", readStatus::ok, 5, "\n"},
        {" \n\t\n 42 13\n", readStatus::ok, 42, " 13\n"},
        {"-3\n", readStatus::ok, -3, "\n"},
        {"+7x\n", readStatus::ok, 7, "x\n"},
        {"007", readStatus::ok, 7, ""},
        {"12abc def\n9\n", readStatus::ok, 12, "abc def\n9\n"},
        {"2147483647\n", readStatus::ok, 2147483647, "\n"},
        {"2147483648\n", readStatus::ok, 2147483647, "\n"},
        {"99999999999999999999999999 1\n", readStatus::ok, 2147483647, " 1\n"},
        {"-2147483648\n", readStatus::ok, -2147483647 - 1, "\n"},
        {"-2147483649\n", readStatus::ok, -2147483647 - 1, "\n"},
        {"-99999999999999999999999999\n", readStatus::ok, -2147483647 - 1, "\n"},
        // No integer begins here: the value stays and the rest of the line goes.
        {"abc def\n9\n", readStatus::noNumber, untouched, "9\n"},
        {"-x 4\n9\n", readStatus::noNumber, untouched, "9\n"},
        {"- 5\n9\n", readStatus::noNumber, untouched, "9\n"},
        {"+\n9\n", readStatus::noNumber, untouched, "9\n"},
        {"x", readStatus::noNumber, untouched, ""},
        // Only white space left: the input has ended.
        {"", readStatus::end, untouched, ""},
        {"\n\n \t\n", readStatus::end, untouched, ""},
    };
    // Numbers beyond 32 bits are clamped and still count as ok: 2147483648 gives 2147483647, with
    // its digits all consumed. The minimum is written as -2147483647 - 1 because 2147483648 does
    // not fit an int.
    for (const auto &c : cases) {
        std::istringstream in(c.input);
        std::int32_t value = untouched;
        EXPECT_EQ(readInteger(in, value), c.status) << '"' << c.input << '"';
        EXPECT_EQ(value, c.value) << '"' << c.input << '"';
        EXPECT_EQ(rest(in), c.left) << '"' << c.input << '"';
    }
}

TEST(ReadInteger, NumberAtTheEndOfInputThenEnd) {
    std::istringstream in("8");
    std::int32_t value = 0;
    EXPECT_EQ(readInteger(in, value), readStatus::ok);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(readInteger(in, value), readStatus::end);
    EXPECT_EQ(value, 8);
}

TEST(ReadInteger, ReadsAgainAfterADroppedLine) {
    std::istringstream in("abc\n4 5\n");
    std::int32_t value = 1;
    EXPECT_EQ(readInteger(in, value), readStatus::noNumber);
    EXPECT_EQ(readInteger(in, value), readStatus::ok);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(readInteger(in, value), readStatus::ok);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(readInteger(in, value), readStatus::end);
}

TEST(ReadWord, Cases) {
    const struct {
        const char *input;
        std::size_t keep;
        readStatus status;
        const char *word;
        const char *left;
    } cases[] = {
        {"135\n", 5, readStatus::ok, "135", "\n"},
        {"\n\n  \t135 7\n", 5, readStatus::ok, "135", " 7\n"},
        {"abcde1 7\n", 5, readStatus::ok, "abcde", " 7\n"},
        {"5432112", 5, readStatus::ok, "54321", ""},
        {"ab\tcd", 5, readStatus::ok, "ab", "\tcd"},
        {"x\r\n", 5, readStatus::ok, "x", "\r\n"},
        {"12345", 0, readStatus::ok, "", ""},
        {"", 5, readStatus::end, "", ""},
        {" \n\t\n", 5, readStatus::end, "", ""},
    };
    for (const auto &c : cases) {
        std::istringstream in(c.input);
        // The old content must go even when nothing is kept: at the end of input, or with keep 0,
        // the word becomes empty.
        std::string word = "old";
        EXPECT_EQ(readWord(in, word, c.keep), c.status) << '"' << c.input << '"';
        EXPECT_EQ(word, c.word) << '"' << c.input << '"';
        EXPECT_EQ(rest(in), c.left) << '"' << c.input << '"';
    }
}

// Only five digits are kept, but the other 99,995 must be consumed too; otherwise the readInteger
// below would start on them instead of the 3.
TEST(ReadWord, ConsumesALongWordWhole) {
    std::istringstream in(std::string(100000, '9') + " 3\n");
    std::string word;
    EXPECT_EQ(readWord(in, word, 5), readStatus::ok);
    EXPECT_EQ(word, "99999");
    std::int32_t value = 0;
    EXPECT_EQ(readInteger(in, value), readStatus::ok);
    EXPECT_EQ(value, 3);
}

} // namespace
