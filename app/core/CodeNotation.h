#pragma once
#include <string>
#include <string_view>

// The generated-text notation turned into source text, and where the two
// windows that show it put their highlight. Generated text is one line:
// "\" is a line break with indentation, "/" a line break, a grave accent a
// literal slash, "$" encloses the active peripheral's code and "@" the code of
// the setting changed last.
namespace tk8::app {

// Text ready for one of the two code windows, with the range to highlight in
// rich-text positions (a CR LF pair counts as one character). The selection is
// given only when the text carried a mark; it may be reversed (start > end)
// when the text held a single mark, and the window selects the characters
// between the two positions either way.
struct S_CodeViewText {
    std::wstring text;      // CR LF line breaks, no marks
    bool hasSelection = false;
    long selectionStart = 0;
    long selectionEnd = 0;
};

// Removes every "@", then turns "\" into CR LF and two blanks, "/" into CR LF
// and each grave accent into "/" (so two grave accents become "//").
std::wstring ConvertCodeText(std::wstring_view text);

// Every occurrence of mark removed.
std::wstring RemoveMark(std::wstring_view text, wchar_t mark);

// The text a saved source file holds: ConvertCodeText with every "$" removed.
std::wstring ConvertForFile(std::wstring_view text);

// What the code view shows for a main file: the converted text without "$",
// and the "$" range as a selection. Its start lies one character past the
// first mark and its end one past the last, so that for code framed as
// "$\...$/" the highlight covers the framed lines with their line breaks.
S_CodeViewText PrepareCodeView(std::wstring_view mainText);

// What the preview pane shows for a fragment: "\" becomes CR LF and four
// blanks, grave accents "/", "@" marks are removed and the first two
// characters (the line break that opens every fragment) dropped; "/" and "$"
// stay as they are. For code marked as "@\...@" the selection covers the
// marked lines with the line break after them.
S_CodeViewText PrepareFragment(std::wstring_view fragment);

// The text with every CR LF pair reduced to one CR: the positions of this text
// are the rich-text positions the selections above are given in.
std::wstring ToRichText(std::wstring_view text);

} // namespace tk8::app
