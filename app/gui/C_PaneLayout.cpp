/*
 * Works out pane sizes from plain numbers: the Workspace column as a DPI-scaled share of the frame
 * width, and the Code Preview as a fixed share of its container.
 */
#include "C_PaneLayout.h"

namespace tk8::gui {

namespace {
constexpr float kWideAspectLow = 16.0f / 13.0f;
constexpr float kWideAspectHigh = 16.0f / 11.0f;
constexpr double kNearSquareFactor = 0.5;
constexpr double kOtherFactor = 0.4;
constexpr double kDpiUnit = 100.0;
} // namespace

double C_PaneLayout::WorkspaceRatio(int logicalDpiX, int screenWidth, int screenHeight)
{
    const double d = logicalDpiX / kDpiUnit;
    // A zero height gives aspect 0, which takes the 0.4 branch. At 96 dpi, 1280×1024 (aspect 1.25)
    // gives 0.96 × 0.5 = 0.48; 1920×1080 (aspect 1.78) gives 0.96 × 0.4 = 0.384.
    const float aspect = screenHeight != 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0.0f;
    const double f = (aspect > kWideAspectLow && aspect < kWideAspectHigh) ? kNearSquareFactor : kOtherFactor;
    return d * f;
}

int C_PaneLayout::WorkspaceWidth(int frameWidth, int logicalDpiX, int screenWidth, int screenHeight)
{
    // Truncates toward zero, so a 1000-pixel frame at ratio 0.384 gives 384.
    return static_cast<int>(frameWidth * WorkspaceRatio(logicalDpiX, screenWidth, screenHeight));
}

int C_PaneLayout::PreviewExtent(int containerExtent)
{
    // 600 × 0.18 = 108; a negative extent truncates toward zero.
    return static_cast<int>(containerExtent * kPreviewShare);
}

} // namespace tk8::gui
