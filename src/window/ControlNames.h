#pragma once
#include <array>

#include "toolkit/FormBuilder.h"

// Every control of the main window by its design name, each written here once: the layout rows
// (window/Layout.cpp), the modes' markers, the parts and units that work with a control and the
// tests all name it through its handle. The object name a control gets ("Z(11)", "Vzorec") is
// made from the name, so AT-SPI, --click and the tests of processes see what they always saw.
namespace ctl {

using layout::ControlId;

// The table: the cells Z(0) to Z(118), the period numbers Perioda(1..7), the group headers
// Skupina(1..18), the series' labels, the credit line, and the box the keys go to.
inline constexpr ControlId<Label> Z{"Z"};
inline constexpr ControlId<Label> Perioda{"Perioda"};
inline constexpr ControlId<Label> Skupina{"Skupina"};
inline constexpr ControlId<Label> Popis1{"Popis1"};
inline constexpr ControlId<Label> Popis2{"Popis2"};
inline constexpr ControlId<Label> AboutBox{"AboutBox"};
inline constexpr ControlId<TextBox> Blank{"Blank"};

// The names panel: the flags, the boxes Text(1..8) with their legends Data(1..3), the clipboard
// box's frame.
inline constexpr ControlId<Label> Czech{"Czech"};
inline constexpr ControlId<Label> Latin{"Latin"};
inline constexpr ControlId<Label> English{"English"};
inline constexpr ControlId<Label> German{"German"};
inline constexpr ControlId<TextBox> Text{"Text"};
inline constexpr ControlId<Label> Data{"Data"};
inline constexpr ControlId<FrameBox> Frame{"Frame"};

// The configuration panel.
inline constexpr ControlId<Label> NazevCfg{"NazevCfg"};
inline constexpr ControlId<Label> Pr{"Pr"};
inline constexpr ControlId<Label> Konf{"Konf"};
inline constexpr ControlId<Label> Konfig{"Konfig"};

// The oxidation numbers.
inline constexpr ControlId<Button> Ox{"Ox"};
inline constexpr ControlId<Label> lblOx{"lblOx"};

// The molar mass calculator: the formula, the keypad Zn(0..14), the clear key.
inline constexpr ControlId<Label> Vzorec{"Vzorec"};
inline constexpr ControlId<Button> Zn{"Zn"};
inline constexpr ControlId<Button> MrCl{"MrCl"};

// The properties: the switches btnVl(0..2), the legend lblVl(0..9).
inline constexpr ControlId<Button> btnVl{"btnVl"};
inline constexpr ControlId<Label> lblVl{"lblVl"};

// What the two tests share: the question, the counters, the series' check boxes, the count box.
inline constexpr ControlId<Label> TestP{"TestP"};
inline constexpr ControlId<Label> Pocet{"Pocet"};
inline constexpr ControlId<TextBox> PocetPr{"PocetPr"};
inline constexpr ControlId<CheckBox> chbLant{"chbLant"};
inline constexpr ControlId<CheckBox> chbAct{"chbAct"};
inline constexpr ControlId<Label> Dobre{"Dobre"};
inline constexpr ControlId<Label> Spatne{"Spatne"};

// The identification game.
inline constexpr ControlId<TextBox> CT_nazev{"CT_nazev"};
inline constexpr ControlId<TextBox> CT_znacka{"CT_znacka"};
inline constexpr ControlId<Label> CT_Ar{"CT_Ar"};
inline constexpr ControlId<Label> CT_err{"CT_err"};
inline constexpr ControlId<Label> CT_obr{"CT_obr"};
inline constexpr ControlId<Label> Atom{"Atom"};
inline constexpr ControlId<Label> CT_stop{"CT_stop"};

// Every handle above, for the test that finds each in the layout rows as its kind.
inline constexpr auto kAll = std::to_array<layout::AnyControlId>({
    Z, Perioda, Skupina, Popis1, Popis2, AboutBox, Blank, Czech, Latin, English, German, Text, Data,
    Frame, NazevCfg, Pr, Konf, Konfig, Ox, lblOx, Vzorec, Zn, MrCl, btnVl, lblVl, TestP, Pocet,
    PocetPr, chbLant, chbAct, Dobre, Spatne, CT_nazev, CT_znacka, CT_Ar, CT_err, CT_obr, Atom,
    CT_stop,
});

// The menu items by their object names, each written here once: the menu's rows, the modes'
// items, the group schemes' items and the tests name them through these handles.
struct MenuItemId {
    const char *name;
    constexpr operator const char *() const { return name; }
};

// The window's own items (window/Menu.cpp) and the schemes' items (window/GroupNumbering.cpp).
inline constexpr MenuItemId mnuTest{"mnuTest"};
inline constexpr MenuItemId mnuOptions{"mnuOptions"};
inline constexpr MenuItemId mnuPismo{"mnuPismo"};
inline constexpr MenuItemId mnuBarvy0{"mnuBarvy0"};
inline constexpr MenuItemId mnuBarvyBgr{"mnuBarvyBgr"};
inline constexpr MenuItemId mnuBarvyClick{"mnuBarvyClick"};
inline constexpr MenuItemId mnuBarvyTemp{"mnuBarvyTemp"};
inline constexpr MenuItemId mnuBarvy{"mnuBarvy"};
inline constexpr MenuItemId mnuBarvaZn{"mnuBarvaZn"};
inline constexpr MenuItemId mnuBarvaP{"mnuBarvaP"};
inline constexpr MenuItemId mnuLog{"mnuLog"};
inline constexpr MenuItemId mnuLogClear{"mnuLogClear"};
inline constexpr MenuItemId mnuGr{"mnuGr"};
inline constexpr MenuItemId mnuZoom{"mnuZoom"};
inline constexpr MenuItemId mnuPrvky{"mnuPrvky"};
inline constexpr MenuItemId mnuList{"mnuList"};
inline constexpr MenuItemId mnuAutor{"mnuAutor"};
inline constexpr MenuItemId mnuIUPAC{"mnuIUPAC"};
inline constexpr MenuItemId mnuIUPAC_old{"mnuIUPAC_old"};
inline constexpr MenuItemId mnuCAS{"mnuCAS"};
// The modes' items (app/ModeTable.cpp).
inline constexpr MenuItemId mnuNazvy{"mnuNazvy"};
inline constexpr MenuItemId mnuEln{"mnuEln"};
inline constexpr MenuItemId mnuOx{"mnuOx"};
inline constexpr MenuItemId mnuMr{"mnuMr"};
inline constexpr MenuItemId mnuVl{"mnuVl"};
inline constexpr MenuItemId mnuPoz{"mnuPoz"};
inline constexpr MenuItemId mnuCT{"mnuCT"};

// Every menu item handle, for the test that finds each in the menu bar.
inline constexpr auto kAllItems = std::to_array<MenuItemId>({
    mnuTest, mnuOptions, mnuPismo, mnuBarvy0, mnuBarvyBgr, mnuBarvyClick, mnuBarvyTemp, mnuBarvy,
    mnuBarvaZn, mnuBarvaP, mnuLog, mnuLogClear, mnuGr, mnuZoom, mnuPrvky, mnuList, mnuAutor,
    mnuIUPAC, mnuIUPAC_old, mnuCAS, mnuNazvy, mnuEln, mnuOx, mnuMr, mnuVl, mnuPoz, mnuCT,
});

} // namespace ctl
