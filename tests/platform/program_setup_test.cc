/*
 * Tests CheckIcuData, which gives status 0 when the ICU converters and transliterators it is asked
 * for are present, and status 3 with a message that begins with the program's name and names the
 * missing converter or transliterator.
 */
#include "platform/program_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

TEST(ProgramSetupTest, MissingIcuDataStopsTheProgramWithItsName) {
  EXPECT_EQ(CheckIcuData("quillet-report").status, 0);  // Debian builds the data in

  // One converter present and one missing: the message must name the missing one.
  const std::vector<std::string> converters = {"windows-936-2000", "no-such-converter"};
  const std::vector<std::string> transliterators = {"Simplified-Traditional"};
  const DataCheck missing_converter = CheckIcuData("quillet-report", converters, transliterators);
  EXPECT_EQ(missing_converter.status, 3);
  EXPECT_TRUE(missing_converter.message.starts_with("quillet-report: "));
  EXPECT_NE(missing_converter.message.find("the converter no-such-converter"), std::string::npos);

  // Every converter here is present, so the status 3 comes from the missing transliterator alone.
  const std::vector<std::string> whole = {"UTF-8"};
  const std::vector<std::string> no_transliterator = {"No-Such-Transliterator"};
  const DataCheck missing_rules = CheckIcuData("quillet", whole, no_transliterator);
  EXPECT_EQ(missing_rules.status, 3);
  EXPECT_NE(missing_rules.message.find("the transliterator No-Such-Transliterator"),
            std::string::npos);
}

}  // namespace
}  // namespace quillet
