/*
 * Pins the exact text JsonUtils::ToJsonString makes of a JSON value, including its spacing and its
 * treatment of nested and empty values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/storage/json_utils.h"

namespace dye::testing {
namespace {

using Json = nlohmann::ordered_json;

TEST(JsonUtils, RendersParametersForALogLine) {
    Json parameters = Json::object();
    parameters["k1"] = "a";
    parameters["k2"] = 3;
    parameters["k3"] = Json::array({"x", "y"});
    // A plain value is quoted as an object's member, even the number 3, but stands bare inside a
    // list.
    EXPECT_EQ(JsonUtils::ToJsonString(parameters), R"({ "k1": "a", "k2": "3", "k3": [ x, y ] })");
}

TEST(JsonUtils, NestsAndMarksTheEmptyCases) {
    // A null is NULL on its own but an empty quoted text as a member.
    EXPECT_EQ(JsonUtils::ToJsonString(Json()), "NULL");
    EXPECT_EQ(JsonUtils::ToJsonString(Json::object()), "{  }");
    EXPECT_EQ(JsonUtils::ToJsonString(Json::array()), "[  ]");

    Json inner = Json::object();
    inner["on"] = true;
    inner["none"] = nullptr;
    Json outer = Json::object();
    outer["inner"] = inner;
    outer["list"] = Json::array({inner, Json::array({1, "two"}), 2.5});
    // Inner quotes are not escaped, so the result is for reading and cannot be parsed back as
    // JSON.
    outer["quote"] = "say \"hi\"";
    EXPECT_EQ(JsonUtils::ToJsonString(outer),
              R"({ "inner": { "on": "true", "none": "" }, "list": [ { "on": "true", "none": "" }, [ 1, two ], 2.5 ], )"
              R"("quote": "say "hi"" })");
}

}  // namespace
}  // namespace dye::testing
