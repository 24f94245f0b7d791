// Numbers and names as text: the same under every locale, and the same as
// the C library's printf in the C locale, which the files were written with.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "text/InputText.h"
#include "text/NameText.h"
#include "text/NumberText.h"

namespace {

std::string Printed(const char* format, double value)
{
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

TEST(NumberText, FormatsAsPrintfInTheCLocaleAndReadsBackExactly)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-3, 3);
    int wrong = 0;
    for (int i = 0; i < 20000; ++i) {
        // Values from 0.001 to 1000, and the halfway cases of six decimals.
        const double value = i % 2 ? std::pow(10.0, spread(random)) : (i / 2) * 0.0000005;
        wrong += FixedText(value, 6) != Printed("%.6f", value);
        wrong += FixedText(value, 2) != Printed("%.2f", value);
        wrong += GeneralText(value) != Printed("%g", value);
        wrong += ParseNumber(ShortestText(value)) != value;
        wrong += ShortestText(value).size() > Printed("%.17g", value).size();
    }
    EXPECT_EQ(0, wrong);
    EXPECT_EQ("0.30000000000000004", ShortestText(0.1 + 0.2));
    EXPECT_EQ("2497.5", ShortestText(2497.5));
    EXPECT_EQ("0.023", FixedText(0.0225000001, 3));
    EXPECT_EQ("1102.5", GeneralText(1102.5));
}

TEST(NumberText, TakesOnlyAWholeFiniteNumber)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5}, {"-3", -3.0}, {"1e-3", 0.001}, {"0", 0.0}, {".5", 0.5},
        {"", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"+1", std::nullopt},
        {"1,5", std::nullopt}, {"1.5.", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e999", std::nullopt}, {"0x10", std::nullopt}, {"12abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value, ParseNumber(c.text));
    }
}

TEST(NumberText, ALocaleWithADecimalCommaChangesNothing)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    ASSERT_EQ("0,5", Printed("%g", 0.5)) << "the locale writes a decimal comma";
    EXPECT_EQ("0.5", GeneralText(0.5));
    EXPECT_EQ("0.500000", FixedText(0.5, 6));
    EXPECT_EQ("0.5", ShortestText(0.5));
    EXPECT_EQ(12.5, ParseNumber("12.5"));
    EXPECT_EQ(std::nullopt, ParseNumber("12,5"));
    std::setlocale(LC_ALL, "C");
}

TEST(NameText, FoldsAsciiLettersOnly)
{
    EXPECT_EQ("ciea", FoldName("CIE-A"));
    EXPECT_EQ("ciea", FoldName(" cie a "));
    EXPECT_EQ("displayp3", FoldName("Display P3"));
    EXPECT_EQ("d65", LowerAscii("D65"));
    EXPECT_EQ("a b-c", LowerAscii("A B-C"));
    // Bytes of other letters stay as they are: "É" is not "é" to a file name.
    EXPECT_EQ("\xC3\x89t\xC3\xA9", LowerAscii("\xC3\x89T\xC3\xA9"));
}

// What a user typed, in a message: readable as typed, never able to turn
// the message's direction, move the terminal's cursor or fill the screen.
TEST(InputText, EscapesWhatWouldChangeTheMessageAndCutsTheMiddleOfLongInput)
{
    const struct {
        std::string input, shown;
    } cases[] = {
        {"D65", "\"D65\""},
        {"Michel-L\xC3\xA9vy \xE6\x96\xB9\xE8\xA7\xA3\xE7\x9F\xB3", "\"Michel-L\xC3\xA9vy \xE6\x96\xB9\xE8\xA7\xA3\xE7\x9F\xB3\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\x1B[31mred\x1B[0m", "\"\\x1b[31mred\\x1b[0m\""},
        {"line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\""},
        {"\x7F", "\"\\x7f\""},
        {"\xC2\x9B" "2J", "\"\\u009b2J\""},                     // C1 control
        {"\xE2\x80\xAE" "56", "\"\\u202e56\""},                // right-to-left override
        {"\xE2\x81\xA6x\xE2\x81\xA9", "\"\\u2066x\\u2069\""},  // isolates
        {"\xFF\xFE", "\"\\xff\\xfe\""},                         // not UTF-8
        {"\xC0\xAF", "\"\\xc0\\xaf\""},                         // overlong
        {"\xED\xA0\x80", "\"\\xed\\xa0\\x80\""},               // surrogate
        {"\xE2\x82", "\"\\xe2\\x82\""},                         // cut short
        {"C:\\Program Files\\vesk", "\"C:\\Program Files\\vesk\""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, QuotedInput(c.input)) << c.shown;

    // 80 letters stand whole, in any script; 81 keep the first 48 and the last 29.
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "\xC3\xA9";
    EXPECT_EQ("\"" + eighty + "\"", QuotedInput(eighty));
    std::string long_;
    for (int i = 0; i < 1000000; ++i) long_ += static_cast<char>('a' + i % 26);
    const std::string shown = QuotedInput(long_);
    const auto quoted = [](const std::string& head, const std::string& tail) {
        return std::string("\"").append(head).append("...").append(tail).append("\"");
    };
    EXPECT_EQ(quoted(long_.substr(0, 48), long_.substr(long_.size() - 29)), shown);
    EXPECT_EQ(quoted(eighty.substr(0, 96), eighty.substr(eighty.size() - 56) + "x"), QuotedInput(eighty + "x"));

    EXPECT_EQ("cannot write \\x1b]0;x\\x07 in /tmp", EscapedText("cannot write \x1B]0;x\x07 in /tmp"));
}

}  // namespace
