#include "toolkit/HeldKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// X keycodes (evdev + 8) of the number row: "1" to "9", then "0".
constexpr quint32 kRowKey1 = 10;
constexpr quint32 kRowKey0 = 19;
// Windows' virtual-key codes of the number row are the digits' own, '0' to '9', on every layout.
constexpr quint32 kVirtualKey0 = '0';
constexpr quint32 kVirtualKey9 = '9';

KeyCode keypadAware(bool keypad, KeyCode onKeypad, KeyCode elsewhere)
{
    return keypad ? onKeypad : elsewhere;
}

// Keys that type no character, which no layout puts on the number row; a keymap of its own may.
bool typesNothing(int key)
{
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete: return true;
    default: return false;
    }
}

} // namespace

KeyCode keyCodeOf(const QKeyEvent &event, NativeKeys native)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // A key that types a digit is that digit, on whatever keycode its keymap puts it: on-screen
    // keyboards and input tools upload keymaps of their own, with keys on keycodes of their
    // choosing (the number row's among them).
    if (const QString text = event.text(); text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        const int digit = text[0].unicode() - u'0';
        return keypad ? keycode::numpad(digit) : keycode::digit(digit);
    }
    const quint32 scan = event.nativeScanCode();
    if (native == NativeKeys::XKeycode && scan >= kRowKey1 && scan <= kRowKey0 && !typesNothing(key))
        return keycode::digit(int(scan - kRowKey1 + 1) % 10);
    const quint32 virtualKey = event.nativeVirtualKey();
    if (native == NativeKeys::WindowsVirtualKey && virtualKey >= kVirtualKey0 && virtualKey <= kVirtualKey9)
        return keycode::digit(int(virtualKey - kVirtualKey0));

    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? keycode::numpad(key - Qt::Key_0) : keycode::digit(key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return keycode::letter(key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return keycode::function(key - Qt::Key_F1 + 1);
    switch (key) {
    case Qt::Key_Backspace: return KeyCode::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Enter;
    case Qt::Key_Shift: return KeyCode::Shift;
    case Qt::Key_Control: return KeyCode::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return KeyCode::Alt;
    case Qt::Key_Pause: return KeyCode::Pause;
    case Qt::Key_CapsLock: return KeyCode::CapsLock;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return KeyCode::Insert;
    case Qt::Key_Delete: return KeyCode::Delete;
    case Qt::Key_NumLock: return KeyCode::NumLock;
    case Qt::Key_ScrollLock: return KeyCode::ScrollLock;
    case Qt::Key_Asterisk: return keypadAware(keypad, KeyCode::Multiply, KeyCode::Asterisk);
    case Qt::Key_Plus: return keypadAware(keypad, KeyCode::Add, KeyCode::Other);
    case Qt::Key_Minus: return keypadAware(keypad, KeyCode::Subtract, KeyCode::Other);
    case Qt::Key_Slash: return keypadAware(keypad, KeyCode::Divide, KeyCode::Other);
    case Qt::Key_Period:
    case Qt::Key_Comma: return keypadAware(keypad, KeyCode::Decimal, KeyCode::Other);
    default: return KeyCode::Other;
    }
}

namespace {

// The offscreen platform gets keys only from programs that send them (the tests), which send
// them as an X server would.
NativeKeys platformKeys()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))
        || platform == QLatin1String("offscreen"))
        return NativeKeys::XKeycode;
    // The browser build gives its key events Windows' codes of the key (toolkit/web/BrowserKeys).
    if (platform == QLatin1String("windows") || platform == QLatin1String("wasm"))
        return NativeKeys::WindowsVirtualKey;
    return NativeKeys::None;
}

} // namespace

HeldKeys::HeldKeys() : HeldKeys(platformKeys()) {}

void HeldKeys::pressed(const QKeyEvent &event)
{
    if (const quint32 scan = event.nativeScanCode())
        m_held[scan] = keyCodeOf(event, m_native);
}

std::optional<KeyCode> HeldKeys::released(const QKeyEvent &event)
{
    if (event.nativeScanCode() == 0)
        return keyCodeOf(event, m_native);
    const auto held = m_held.find(event.nativeScanCode());
    if (held == m_held.end())
        return std::nullopt;
    const KeyCode code = held->second;
    m_held.erase(held);
    return code;
}
