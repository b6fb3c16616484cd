#pragma once

#include <QRect>

#include <functional>

class QWidget;

// How every program of the suite behaves on the engineer's desktop, whatever its language and
// screen: Qt's own texts (the buttons of message boxes, the file and print dialogs, the menu of
// a text field) read in Simplified Chinese, Enter presses the focused button, and a window
// larger than the screen opens inside scroll bars.
namespace runtime {

// All of the below, for the running application (no fitting when the program runs only for the
// suite's tooling). Call once, after the application object exists and before the first window
// is shown.
void InstallDesktopConventions();

// Loads Qt's Simplified Chinese texts and makes the file and print dialogs Qt's own, which carry
// them (a desktop's native dialogs speak the desktop's language). False when the translations
// are not installed.
bool LoadChineseTranslations();

// Enter (Return or the keypad's Enter) on a focused push button or tool button presses it, in
// every window, as Space does. Dialogs keep their default button for Enter elsewhere.
void PressFocusedButtonsWithEnter();

// Every top-level window the program shows is fitted to the screen when it is first shown
// (FitWindowToScreen), and once more when the window manager's frame around it is known.
void FitShownWindowsToScreen();

// When the window with its frame is larger than the screen area it may take, its contents move
// into a scroll area that starts with their top left corner, and the window takes that area
// with its title bar on the screen, so that every control can still be reached; a window that
// fits is left as it is. A window fitted before is fitted again to the area and frame of now.
// The scroll area is named "screenFitScroll".
// True when the window was fitted.
bool FitWindowToScreen(QWidget *window);

// The screen area a window may take: its screen's available geometry, or what a test put in
// its place below. A window that sizes itself to the screen asks here.
QRect ScreenArea(const QWidget *window);

// The screen area a window may take: its screen's available geometry. Tests put a smaller one
// here; the previous function is returned so that it can be put back.
using ScreenAreaFunction = std::function<QRect(const QWidget *window)>;
ScreenAreaFunction SetScreenAreaFunction(ScreenAreaFunction function);

} // namespace runtime
