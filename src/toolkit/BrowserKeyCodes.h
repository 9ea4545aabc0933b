#pragma once
#include <QStringView>
#include <QtGlobal>
#include <optional>

// A browser names the physical key of a key event by KeyboardEvent.code ("Digit2" is the key that
// types "2" on a US keyboard and "ě" on a Czech one). Qt's web platform passes no native codes;
// the browser build gives its key events the codes a Windows keyboard gives that key, so that
// they are read as Windows' are (toolkit/HeldKeys): the virtual-key code of a US layout, which is
// the window's key code for the number row, and the scan code, which tells a key's release from
// another's.
struct BrowserKey {
    quint32 virtualKey;
    quint32 scanCode; // set 1, with 0x100 for the keys Windows marks as extended
};

std::optional<BrowserKey> browserKey(QStringView code);
