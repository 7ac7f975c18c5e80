// The shipped CodeGen.ini is the base every chip's templates override: it
// holds a template for every row of every generator's template table (the
// table dump the generator tests keep as a golden file). "ClassName" rows
// are a chip's choice of layout and live in the chips' own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "C_CmIniDocument.h"
#include "CmText.h"

namespace tk8::catalogue::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = KORVANE_SOURCE_DIR;

TEST(TemplateCoverageTest, CodeGenHoldsEveryTemplateKeyOfEveryGenerator)
{
    orlith::common::C_CmIniDocument templates;
    ASSERT_TRUE(templates.Load((kSource / "data" / "Configs" / "CodeGen.ini").wstring()));
    std::ifstream rows(kSource / "tests" / "codegen" / "data" / "golden" / "template_catalogue.txt");
    ASSERT_TRUE(rows);
    // "<generator> template <id> [<section>] <key>"
    const std::regex row(R"(^(\d+) template \d+ \[(.*)\] (\S+)$)");
    std::string missing;
    int checked = 0;
    for (std::string line; std::getline(rows, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, row) || match[3] == "ClassName")
            continue;
        ++checked;
        const std::wstring section = orlith::common::CmFromUtf8(match[2].str());
        const std::wstring key = orlith::common::CmFromUtf8(match[3].str());
        if (!templates.Value(section, key))
            missing += "  generator " + match[1].str() + ": [" + match[2].str() + "] " + match[3].str() + "\n";
    }
    EXPECT_GT(checked, 0) << "no template rows read";
    EXPECT_EQ(missing, "") << "CodeGen.ini lacks:\n" << missing;
}

} // namespace
} // namespace tk8::catalogue::test
