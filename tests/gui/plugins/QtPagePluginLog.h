#pragma once

// What the Qt page plug-ins report to the test executable, which exports one
// object of this type as "korvane_qt_page_log". Plain C data.
struct KorvaneQtPageLog {
    // "<module name>:<what>;" per event consumed or call recorded.
    char calls[4096];
};
