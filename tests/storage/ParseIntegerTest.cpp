#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "ParseInteger.h"

namespace {

struct TCase {
  std::string_view Text;
  std::optional<int32_t> Expected;  // nullopt: the conversion fails
};

using namespace std::string_view_literals;

const TCase kCases[] = {
    // Decimal, signs and blanks.
    {"0", 0},
    {"-0", 0},
    {"5", 5},
    {"+5", 5},
    {"-5", -5},
    {"05", 5},
    {"-1", -1},
    {"7", 7},
    {" 5", 5},
    {"   -42", -42},
    {"00000000000000000001", 1},
    {"5 ", std::nullopt},
    {"\t5", std::nullopt},
    {"- 5", std::nullopt},
    {"--5", std::nullopt},
    {"+-5", std::nullopt},
    {"1 2", std::nullopt},
    {"5Y", std::nullopt},
    {"12a", std::nullopt},
    {"3.0", std::nullopt},
    {"1e3", std::nullopt},
    {"5\0"sv, std::nullopt},
    // Words that are no numbers.
    {"three", std::nullopt},
    {"yes", std::nullopt},
    {"true", std::nullopt},
    {"on", std::nullopt},
    // Empty text, lone sign, lone mark.
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"X", std::nullopt},
    {"0x", std::nullopt},
    {"0X", std::nullopt},
    {"-$", std::nullopt},
    // Decimal range.
    {"2147483647", 2147483647},
    {"2147483648", std::nullopt},
    {"-2147483648", INT32_MIN},
    {"-2147483649", std::nullopt},
    {"4294967296", std::nullopt},
    {"99999999999", std::nullopt},
    // Hexadecimal in each of its forms.
    {"$10", 16},
    {"$5", 5},
    {"$3", 3},
    {"0x3", 3},
    {"0X1f", 31},
    {"x1F", 31},
    {"XaB", 171},
    {"+$10", 16},
    {"-$1", -1},
    {"-0x10", -16},
    {"$-1", std::nullopt},
    {"$G", std::nullopt},
    {"0x0x1", std::nullopt},
    {"$1 ", std::nullopt},
    // Hexadecimal range: the 32-bit pattern, at most eight significant digits.
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"-$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"$0000000001", 1},
    {"$100000000", std::nullopt},
    {"$FFFFFFFFF", std::nullopt},
};

TEST(ParseIntegerTest, ConvertsOrFailsAsTheRulesSay) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text \"" << c.Text << "\"");
    constexpr int32_t kUntouched = 123456789;
    int32_t value = kUntouched;
    const bool ok = ParseInteger(c.Text, value);
    EXPECT_EQ(ok, c.Expected.has_value());
    EXPECT_EQ(value, c.Expected.value_or(kUntouched)) << "value is written only on success";
  }
}

}  // namespace
