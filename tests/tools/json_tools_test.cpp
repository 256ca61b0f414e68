/*
 * Checks that JSON resources from the fixtures folder become C++ objects and can override an
 * existing one. The macros below give nlohmann::json the conversions that JsonTools needs for
 * these types. A resource that cannot be read or parsed gives no object, or leaves the given one
 * as it was, and the log names it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "tools/json_tools.h"
#include "tools_fixture.h"

namespace {

using ::testing::HasSubstr;

struct Jump {
  int height = 0;
  int count = 0;
};
// With this macro a member absent from the JSON takes its value from a default-constructed object,
// not from the object being filled. Converting an override straight onto a tuning would therefore
// turn an unnamed height of 2 into 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Jump, height, count)

struct HeroTuning {
  std::string name;
  float speed = 0.0f;
  Jump jump;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroTuning, name, speed, jump)

class JsonToolsTest : public ToolsTest {};

TEST_F(JsonToolsTest, ObjectsAreBuiltFromJsonResources) {
  std::optional<HeroTuning> tuning =
      ZuGame::JsonTools::CreateObjectFromJsonFile<HeroTuning>("hero_tuning");
  ASSERT_TRUE(tuning.has_value());
  EXPECT_EQ(tuning->name, "runner");
  EXPECT_FLOAT_EQ(tuning->speed, 3.5f);
  EXPECT_EQ(tuning->jump.count, 2);
}

TEST_F(JsonToolsTest, MissingOrMalformedResourcesGiveNoObject) {
  engine::LogCapture log;
  EXPECT_FALSE(ZuGame::JsonTools::CreateObjectFromJsonFile<HeroTuning>("nothing").has_value());
  EXPECT_THAT(log.Text(), HasSubstr("Can't or Empty file: nothing"));
  EXPECT_FALSE(ZuGame::JsonTools::CreateObjectFromJsonFile<HeroTuning>("malformed").has_value());
  EXPECT_THAT(log.Text(), HasSubstr("Failed to Parse json to object: malformed"));
}

TEST_F(JsonToolsTest, OverridingChangesOnlyTheMembersTheFileNames) {
  HeroTuning tuning{"runner", 3.5f, {2, 2}};
  ZuGame::JsonTools::OverrideObjectWithJsonFile("hero_tuning_override", tuning);
  EXPECT_EQ(tuning.name, "runner");
  EXPECT_FLOAT_EQ(tuning.speed, 5.0f);
  // Height keeps its 2 while count beside it becomes 3, so nested objects are merged member by
  // member, not replaced whole.
  EXPECT_EQ(tuning.jump.height, 2);
  EXPECT_EQ(tuning.jump.count, 3);

  engine::LogCapture log;
  ZuGame::JsonTools::OverrideObjectWithJsonFile("malformed", tuning);
  // The speed is still the 5 from the override above, so a file that fails to parse changes
  // nothing.
  EXPECT_FLOAT_EQ(tuning.speed, 5.0f);
  EXPECT_THAT(log.Text(), HasSubstr("malformed"));
}

}  // namespace
