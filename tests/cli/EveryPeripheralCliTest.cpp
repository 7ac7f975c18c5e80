// Every peripheral of the shipped chip through korvane, as a build script
// would drive it: add all, generate, then the preview of every unit the chip
// lists, in both languages.
#include <string>
#include <vector>

#include "KorvaneFixture.h"

namespace {

using namespace tk8::cli::test;

// The module names and units TK8P2711 lists (item 14 and each section's Units).
struct S_Listed {
    const char* module;
    std::vector<int> units;
};

const S_Listed kShipped[] = {
    {"OperationMode", {0}}, {"Pinrow", {0, 1, 2, 5}}, {"Tickwave", {0, 1, 4, 5}}, {"ADC_DA", {0}},
    {"SIO", {0}},           {"MSP", {0}},             {"UART", {0, 1, 2}},        {"Fluvix", {0, 1}},
    {"Trivela", {0, 1, 2}}, {"IR", {0}},              {"RFC", {0}},
};

TEST_F(KorvaneTest, EveryPeripheralOfTheShippedChipPreviewsAndGenerates)
{
    ASSERT_EQ(Run("new S --chip TK8P2711 --location .").status, 0);
    const Result all = Run("add S/S.kvp all");
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.err, "");
    const Result generated = Run("generate S/S.kvp");
    ASSERT_EQ(generated.status, 0) << generated.err;
    const std::string c = Read(dir / "S" / "S.c");
    const std::string assembly = Read(dir / "S" / "S.asm");

    for (const S_Listed& listed : kShipped) {
        for (const int unit : listed.units) {
            for (const char* language : {"c", "asm"}) {
                const std::string arguments = std::string("preview S/S.kvp ") + listed.module + " --unit " +
                                              std::to_string(unit) + " --lang " + language;
                SCOPED_TRACE(arguments);
                const Result preview = Run(arguments);
                EXPECT_EQ(preview.status, 0);
                EXPECT_EQ(preview.err, "");
                EXPECT_FALSE(preview.out.empty());
                // What the preview shows is what the saved file holds.
                const std::string& file = std::string(language) == "c" ? c : assembly;
                const std::string firstLine = preview.out.substr(0, preview.out.find('\r', 2));
                EXPECT_NE(file.find(firstLine.substr(firstLine.find_first_not_of("\r\n"))), std::string::npos)
                    << preview.out;
            }
        }
    }
}

} // namespace
