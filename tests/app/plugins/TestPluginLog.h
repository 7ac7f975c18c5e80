#pragma once

// What the test plug-ins report to the test executable, which exports one
// object of this type as "korvane_test_plugin_log"; the plug-ins find it by
// name. Plain C data, so it means the same on both sides of the boundary.
struct KorvaneTestPluginLog {
    int constructed;
    int destroyed;
    // "<module name>:<operation>;" per call the host made, in call order.
    char calls[4096];
};
