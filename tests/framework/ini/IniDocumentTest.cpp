// C_CmIniDocument used directly: load once, ask many questions, edit, save once.
#include <gtest/gtest.h>

#include "C_CmIniDocument.h"
#include "IniTestSupport.h"

namespace orlith::common::test {
namespace {

TEST(IniDocument, EntriesTellKeysFromBareText)
{
    C_CmIniDocument doc;
    doc.SetText(L"[S]\r\n ; note\r\n key = 'v' \r\nbare text\r\n[T]\r\n");
    const auto entries = doc.Entries(L"s");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, L"key");
    EXPECT_EQ(entries[0].value, L"v");
    EXPECT_TRUE(entries[0].hasEquals);
    EXPECT_EQ(entries[1].key, L"bare text");
    EXPECT_FALSE(entries[1].hasEquals);
    EXPECT_TRUE(doc.HasSection(L" T "));
    EXPECT_FALSE(doc.HasSection(L"U"));
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::wstring>{L"S", L"T"}));
}

TEST(IniDocument, SeveralEditsOneSave)
{
    TempFolder folder;
    const std::wstring file = folder.File("doc.ini");
    C_CmIniDocument doc;
    EXPECT_FALSE(doc.Load(file));
    doc.SetValue(L"A", L"x", L"1");
    doc.SetValue(L"B", L"y", L"2");
    doc.ReplaceSection(L"A", {L"p=1", L"q=2"});
    doc.SetValue(L"A", L"bad=key", L"3"); // refused: would read back as key "bad"
    ASSERT_TRUE(doc.Save(file));
    EXPECT_EQ(ReadBytes(file), "[A]\np=1\nq=2\n[B]\ny=2\n");

    C_CmIniDocument again;
    ASSERT_TRUE(again.Load(file));
    EXPECT_EQ(again.Value(L"b", L"Y"), L"2");
    EXPECT_EQ(again.Value(L"A", L"x"), std::nullopt);
}

TEST(IniDocument, CopiesAreIndependentAndMovedFromIsEmpty)
{
    C_CmIniDocument original;
    original.SetText(L"[S]\nk=1\n");
    C_CmIniDocument copy = original;
    copy.SetValue(L"S", L"k", L"2");
    EXPECT_EQ(original.Value(L"S", L"k"), L"1");
    EXPECT_EQ(copy.Value(L"S", L"k"), L"2");

    C_CmIniDocument moved = std::move(copy);
    EXPECT_EQ(moved.Value(L"S", L"k"), L"2");
    EXPECT_FALSE(copy.HasSection(L"S")); // NOLINT(bugprone-use-after-move): moved-from is empty and usable
    copy = original;
    EXPECT_EQ(copy.Value(L"S", L"k"), L"1");
}

// Lines are read once, so every edit must leave the lines it touches read
// the way a fresh load would read them.
TEST(IniDocument, EditedLinesReadLikeLoadedOnes)
{
    C_CmIniDocument doc;
    doc.SetText(L"[S]\r\nk = 1\r\n; note\r\n");
    doc.SetValue(L"s", L"K", L"'quoted'  ");
    EXPECT_EQ(doc.Value(L"S", L"k"), L"quoted");
    doc.SetValue(L"S", L"  new ", L"2");
    EXPECT_EQ(doc.Value(L"S", L"NEW"), L"2");
    doc.SetValue(L"T", L"x", L"3");
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::wstring>{L"S", L"T"}));
    EXPECT_EQ(doc.Value(L"t", L"X"), L"3");

    doc.ReplaceSection(L"S", {L" a = \"1\" ", L";not a key", L"bare"});
    const auto entries = doc.Entries(L"S");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, L"a");
    EXPECT_EQ(entries[0].value, L"1");
    EXPECT_EQ(entries[1].key, L"bare");
    EXPECT_FALSE(entries[1].hasEquals);
    EXPECT_EQ(doc.Value(L"S", L"k"), std::nullopt);

    // A copy reads its own text, not the original's.
    C_CmIniDocument copy = doc;
    doc.SetValue(L"S", L"a", L"changed");
    EXPECT_EQ(copy.Value(L"S", L"a"), L"1");
    EXPECT_EQ(doc.Value(L"S", L"a"), L"changed");
}

TEST(IniDocument, FailedLoadLeavesTheDocumentEmpty)
{
    TempFolder folder;
    C_CmIniDocument doc;
    doc.SetText(L"[S]\nk=1\n");
    EXPECT_FALSE(doc.Load(folder.File("missing.ini")));
    EXPECT_TRUE(doc.SectionNames().empty());
    EXPECT_FALSE(doc.Load(CmFromUtf8(folder.Path().string()))); // a folder is no file
}

} // namespace
} // namespace orlith::common::test
