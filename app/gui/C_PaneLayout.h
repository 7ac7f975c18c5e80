#pragma once

namespace tk8::gui {

// The arithmetic of the pane layout rule, without windows: how wide the
// Workspace column is and how much of its container the Code Preview takes.
class C_PaneLayout {
public:
    // The Code Preview's share of its container.
    static constexpr double kPreviewShare = 0.18;

    // The Workspace column's share of the frame's width when docked left:
    // (logical dpi / 100) times 0.5 on screens whose width / height (single
    // precision) lies strictly between 16/13 and 16/11, else times 0.4.
    static double WorkspaceRatio(int logicalDpiX, int screenWidth, int screenHeight);

    // The column's width in whole pixels (the product truncated).
    static int WorkspaceWidth(int frameWidth, int logicalDpiX, int screenWidth, int screenHeight);

    // The preview's extent within a container of that extent (truncated).
    static int PreviewExtent(int containerExtent);
};

} // namespace tk8::gui
