#pragma once
#include <string>

namespace tk8::app {

// What the New Project dialog hands to the project manager (the GUI dialog and
// korvane both fill it). The project lives in <location>/<name>/<name>.kvp;
// the chip's file is <configs>/<chip>.ini.
struct S_NewProjectRequest {
    std::wstring chip;
    std::wstring name;
    std::wstring location;
    bool generateMain = true;
};

} // namespace tk8::app
