/*
 * Feeds the parser hostile, odd and ordinary texts and checks what it discards, what it repairs
 * and which repeated keys it reports. Texts that are too deep or hold too many values are refused
 * as a whole, while a number too large for a double is clamped and the rest kept. Where no such
 * rule applies, the plain library parse is the yardstick for the result.
 */
#include <cfloat>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Json.h"

namespace {

using engine::kDeepestJson;
using engine::ParseJson;

std::string Nested(int depth, std::string_view inner = "") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JsonTest, ATextNestedTooDeeplyOrNotJsonIsDiscarded) {
  using namespace std::string_literals;
  // One level past the limit; the object around kDeepestJson arrays below reaches the same depth.
  const std::string deep = Nested(kDeepestJson + 1);
  // The escaped quote before the deep part would throw off a depth count that took it for the end
  // of the string. The s suffix keeps the length of the literals, without which the texts would be
  // cut at their zero bytes.
  for (const std::string& text :
       {deep, Nested(100'000), R"({"a":)" + Nested(kDeepestJson) + "}", std::string(100'000, ']'),
        R"({"a": "\"", "b": )" + deep + "}", ""s, " "s, "{\"a\": \0}"s, "{\"a\": \"b\0c\"}"s, "\0{}"s,
        "{\"a\": \"\xff\xfe\"}"s, "{\"a\": \"\xc3\"}"s, "{\"a\": 1e999"s}) {
    // Some of the texts run to 100,000 characters and more, so the trace shows just their start.
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_TRUE(ParseJson(text).is_discarded());
  }
}

TEST(JsonTest, ATextOfTooManyValuesIsDiscarded) {
  std::string values = "0,";
  while (values.size() < 2 * engine::kMostJsonValues) {
    values += values;
  }
  // Each "0," is two characters, so this leaves exactly kMostJsonValues numbers and ends on a
  // comma. The closing "0" makes it one too many.
  values.resize(2 * engine::kMostJsonValues);
  EXPECT_TRUE(ParseJson("[" + values + "0]").is_discarded());
}

TEST(JsonTest, NestingThatIsNotStructureDoesNotCount) {
  const std::string brackets = std::string(100'000, '[') + std::string(100'000, '}');
  // All these brackets sit inside strings. An escaped backslash lets the next quote close the
  // string, while three backslashes and a quote keep it open, and the count has to tell the two
  // apart.
  for (const std::string& text :
       {Nested(kDeepestJson), R"({"a": ")" + brackets + R"("})", R"(["\"{{{)" + brackets + R"("])",
        R"(["\\", ")" + brackets + R"("])", R"(["\\\"{)" + brackets + R"("])"}) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_TRUE(ParseJson(text).is_object() || ParseJson(text).is_array());
  }
  EXPECT_EQ(ParseJson(R"({"a": ")" + brackets + R"("})")["a"], brackets);
}

TEST(JsonTest, NumbersBeyondADoubleSpoilOnlyTheirOwnMember) {
  const nlohmann::json value = ParseJson(R"({"a": 1e999, "b": [-1E+400, 2], "c": "1e999", "d": 1.5,
                                             "e": 123456789012345678901234567890})");
  EXPECT_EQ(value["a"], DBL_MAX);
  // The number too low for a double becomes the lowest one, and its neighbour in the array is
  // untouched.
  EXPECT_EQ(value["b"], nlohmann::json({-DBL_MAX, 2}));
  EXPECT_EQ(value["c"], "1e999");
  EXPECT_EQ(value["d"], 1.5);
  // Thirty digits fit no integer type here, so the value is kept as the nearest double.
  EXPECT_DOUBLE_EQ(value["e"].get<double>(), 1.2345678901234568e29);
}

TEST(JsonTest, AValueReadsAsTheLibraryReadsIt) {
  for (const char* text : {R"({"b": [1, -2, 18446744073709551615, 2.5e-3, true, false, null, "\u00e9\n"],
                              "a": {"": {}, "x": [[], [{}]]}, "é": "é"})",
                           R"([{"a": 1}, {"a": [2]}])", R"("text")", "-0", " 7 "}) {
    SCOPED_TRACE(text);
    std::vector<std::string> repeated;
    const nlohmann::json value = ParseJson(text, &repeated);
    EXPECT_EQ(value, nlohmann::json::parse(text));
    // Equality compares numbers by value, so a -0 read as a double would still equal the integer
    // 0; the dumped text tells them apart.
    EXPECT_EQ(value.dump(), nlohmann::json::parse(text).dump());
    EXPECT_TRUE(repeated.empty());
  }
}

TEST(JsonTest, EachRepeatedKeyIsNamedByItsPlaceAndItsLastValueServes) {
  const struct {
    const char* text;
    std::vector<std::string> places;
    const char* last;  ///< The value that the parse takes, as JSON.
  } cases[] = {
      {R"({"a": 1, "b": 2, "a": 3})", {"a"}, R"({"a": 3, "b": 2})"},
      {R"({"a": 1, "a": 2, "a": 3, "a": 4})", {"a"}, R"({"a": 4})"},
      {R"({"a": 1, "\u0061": 2})", {"a"}, R"({"a": 2})"},
      {R"({"a": [5], "a": []})", {"a"}, R"({"a": []})"},
      {R"({"l": [{"k": 1}, {"k": 1, "m": {"n": 0, "n": 1}}], "b": [[{"k": 0, "k": 2}]]})",
       {"l[1].m.n", "b[0][0].k"},
       R"({"l": [{"k": 1}, {"k": 1, "m": {"n": 1}}], "b": [[{"k": 2}]]})"},
      {R"({"o": {"k": 1}, "o": {"k": 2, "k": 3}})", {"o", "o.k"}, R"({"o": {"k": 3}})"},
      {R"({"a b": {"c.d": 0, "c.d": 1}, "a b": 2})", {R"("a b"."c.d")", R"("a b")"}, R"({"a b": 2})"},
      {R"([{"a": 1}, {"a": 1}, {"b": {"a": 1}, "a": 1}])",
       {},
       R"([{"a": 1}, {"a": 1}, {"b": {"a": 1}, "a": 1}])"},
      {R"({"big": 1e999, "big": 1})", {"big"}, R"({"big": 1})"},
  };
  for (const auto& [text, places, last] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> repeated;
    EXPECT_EQ(ParseJson(text, &repeated), nlohmann::json::parse(last));
    EXPECT_EQ(repeated, places);
    // Asking for no list must not change the value.
    EXPECT_EQ(ParseJson(text), nlohmann::json::parse(last));
  }

  // A text that does not parse names nothing, and a list that is given is added to.
  std::vector<std::string> repeated{"before"};
  EXPECT_TRUE(ParseJson(R"({"a": 1, "a": 2, )", &repeated).is_discarded());
  ParseJson(R"({"a": 1, "a": 2})", &repeated);
  EXPECT_THAT(repeated, testing::ElementsAre("before", "a"));
}

}  // namespace
