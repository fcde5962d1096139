#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace {

using engine::kDeepestJson;
using engine::ParseJson;

std::string Nested(int depth, std::string_view inner = "") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JsonTest, ATextNestedTooDeeplyOrNotJsonIsDiscarded) {
  using namespace std::string_literals;
  const std::string deep = Nested(kDeepestJson + 1);
  for (const std::string& text :
       {deep, Nested(100'000), R"({"a":)" + Nested(kDeepestJson) + "}", std::string(100'000, ']'),
        R"({"a": "\"", "b": )" + deep + "}", ""s, " "s, "{\"a\": \0}"s, "{\"a\": \"b\0c\"}"s, "\0{}"s,
        "{\"a\": \"\xff\xfe\"}"s, "{\"a\": \"\xc3\"}"s, "{\"a\": 1e999"s}) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_TRUE(ParseJson(text).is_discarded());
  }
}

TEST(JsonTest, ATextOfTooManyValuesIsDiscarded) {
  std::string values = "0,";
  while (values.size() < 2 * engine::kMostJsonValues) {
    values += values;
  }
  values.resize(2 * engine::kMostJsonValues);
  EXPECT_TRUE(ParseJson("[" + values + "0]").is_discarded());
}

TEST(JsonTest, NestingThatIsNotStructureDoesNotCount) {
  const std::string brackets = std::string(100'000, '[') + std::string(100'000, '}');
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
  EXPECT_EQ(value["b"], nlohmann::json({-DBL_MAX, 2}));
  EXPECT_EQ(value["c"], "1e999");
  EXPECT_EQ(value["d"], 1.5);
  EXPECT_DOUBLE_EQ(value["e"].get<double>(), 1.2345678901234568e29);
}

}  // namespace
