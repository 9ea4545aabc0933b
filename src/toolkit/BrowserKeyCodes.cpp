#include "toolkit/BrowserKeyCodes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Entry {
    std::string_view code;
    quint32 virtualKey;
    quint32 scanCode;
};

// By KeyboardEvent.code, in byte order for the search.
constexpr auto kKeys = std::to_array<Entry>({
    {"AltLeft", 0x12, 0x38},        {"AltRight", 0x12, 0x138},     {"ArrowDown", 0x28, 0x150},
    {"ArrowLeft", 0x25, 0x14B},     {"ArrowRight", 0x27, 0x14D},   {"ArrowUp", 0x26, 0x148},
    {"Backquote", 0xC0, 0x29},      {"Backslash", 0xDC, 0x2B},     {"Backspace", 0x08, 0x0E},
    {"BracketLeft", 0xDB, 0x1A},    {"BracketRight", 0xDD, 0x1B},  {"CapsLock", 0x14, 0x3A},
    {"Comma", 0xBC, 0x33},          {"ControlLeft", 0x11, 0x1D},   {"ControlRight", 0x11, 0x11D},
    {"Delete", 0x2E, 0x153},        {"Digit0", '0', 0x0B},         {"Digit1", '1', 0x02},
    {"Digit2", '2', 0x03},          {"Digit3", '3', 0x04},         {"Digit4", '4', 0x05},
    {"Digit5", '5', 0x06},          {"Digit6", '6', 0x07},         {"Digit7", '7', 0x08},
    {"Digit8", '8', 0x09},          {"Digit9", '9', 0x0A},         {"End", 0x23, 0x14F},
    {"Enter", 0x0D, 0x1C},          {"Equal", 0xBB, 0x0D},         {"Escape", 0x1B, 0x01},
    {"F1", 0x70, 0x3B},             {"F10", 0x79, 0x44},           {"F11", 0x7A, 0x57},
    {"F12", 0x7B, 0x58},            {"F2", 0x71, 0x3C},            {"F3", 0x72, 0x3D},
    {"F4", 0x73, 0x3E},             {"F5", 0x74, 0x3F},            {"F6", 0x75, 0x40},
    {"F7", 0x76, 0x41},             {"F8", 0x77, 0x42},            {"F9", 0x78, 0x43},
    {"Home", 0x24, 0x147},          {"Insert", 0x2D, 0x152},       {"IntlBackslash", 0xE2, 0x56},
    {"KeyA", 'A', 0x1E},            {"KeyB", 'B', 0x30},           {"KeyC", 'C', 0x2E},
    {"KeyD", 'D', 0x20},            {"KeyE", 'E', 0x12},           {"KeyF", 'F', 0x21},
    {"KeyG", 'G', 0x22},            {"KeyH", 'H', 0x23},           {"KeyI", 'I', 0x17},
    {"KeyJ", 'J', 0x24},            {"KeyK", 'K', 0x25},           {"KeyL", 'L', 0x26},
    {"KeyM", 'M', 0x32},            {"KeyN", 'N', 0x31},           {"KeyO", 'O', 0x18},
    {"KeyP", 'P', 0x19},            {"KeyQ", 'Q', 0x10},           {"KeyR", 'R', 0x13},
    {"KeyS", 'S', 0x1F},            {"KeyT", 'T', 0x14},           {"KeyU", 'U', 0x16},
    {"KeyV", 'V', 0x2F},            {"KeyW", 'W', 0x11},           {"KeyX", 'X', 0x2D},
    {"KeyY", 'Y', 0x15},            {"KeyZ", 'Z', 0x2C},           {"MetaLeft", 0x5B, 0x15B},
    {"MetaRight", 0x5C, 0x15C},     {"Minus", 0xBD, 0x0C},         {"NumLock", 0x90, 0x145},
    {"Numpad0", 0x60, 0x52},        {"Numpad1", 0x61, 0x4F},       {"Numpad2", 0x62, 0x50},
    {"Numpad3", 0x63, 0x51},        {"Numpad4", 0x64, 0x4B},       {"Numpad5", 0x65, 0x4C},
    {"Numpad6", 0x66, 0x4D},        {"Numpad7", 0x67, 0x47},       {"Numpad8", 0x68, 0x48},
    {"Numpad9", 0x69, 0x49},        {"NumpadAdd", 0x6B, 0x4E},     {"NumpadDecimal", 0x6E, 0x53},
    {"NumpadDivide", 0x6F, 0x135},  {"NumpadEnter", 0x0D, 0x11C},  {"NumpadMultiply", 0x6A, 0x37},
    {"NumpadSubtract", 0x6D, 0x4A}, {"PageDown", 0x22, 0x151},     {"PageUp", 0x21, 0x149},
    {"Pause", 0x13, 0x45},          {"Period", 0xBE, 0x34},        {"Quote", 0xDE, 0x28},
    {"ScrollLock", 0x91, 0x46},     {"Semicolon", 0xBA, 0x27},     {"ShiftLeft", 0x10, 0x2A},
    {"ShiftRight", 0x10, 0x36},     {"Slash", 0xBF, 0x35},         {"Space", 0x20, 0x39},
    {"Tab", 0x09, 0x0F},
});

static_assert(std::is_sorted(kKeys.begin(), kKeys.end(), [](const Entry &a, const Entry &b) { return a.code < b.code; }));

} // namespace

std::optional<BrowserKey> browserKey(QStringView code)
{
    if (code.size() > 20)
        return std::nullopt;
    char latin[21] = {};
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i].unicode() > 127)
            return std::nullopt;
        latin[i] = char(code[i].unicode());
    }
    const std::string_view wanted(latin, std::size_t(code.size()));
    const auto found = std::lower_bound(kKeys.begin(), kKeys.end(), wanted,
                                        [](const Entry &e, std::string_view c) { return e.code < c; });
    if (found == kKeys.end() || found->code != wanted)
        return std::nullopt;
    return BrowserKey{found->virtualKey, found->scanCode};
}
