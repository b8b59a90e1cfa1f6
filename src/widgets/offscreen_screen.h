#pragma once
// The offscreen platform's own screen is 800 x 800: tests and the screenshot tool that measure
// what fits a player's screen ask it for one of 1024 x 768 instead.

#include <QSize>

namespace pickora::ui {

inline constexpr QSize kSmallScreen{1024, 768};

// Call before the QApplication is made. When the platform is "offscreen", writes a one-screen
// configuration of 1024 x 768 at 96 dpi into the temporary folder and points the platform at it;
// any other platform is left alone.
void useSmallOffscreenScreen();

} // namespace pickora::ui
