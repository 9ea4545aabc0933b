#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn as SVG resources.
namespace pictures {

inline constexpr const char *kFlagCzech = ":/pictures/flag-cz.svg";
inline constexpr const char *kFlagLatin = ":/pictures/flag-latin.svg";
inline constexpr const char *kFlagEnglish = ":/pictures/flag-gb.svg";
inline constexpr const char *kFlagGerman = ":/pictures/flag-de.svg";
inline constexpr const char *kTelevision = ":/pictures/television.svg";
inline constexpr const char *kAtomFrames[7] = {
    ":/pictures/atom-0.svg", ":/pictures/atom-1.svg", ":/pictures/atom-2.svg", ":/pictures/atom-3.svg",
    ":/pictures/atom-4.svg", ":/pictures/atom-5.svg", ":/pictures/atom-6.svg",
};

// The picture at `path` drawn at `size`, or at its own size when `size` is empty.
QPixmap render(const char *path, QSize size = {});

QIcon windowIcon();
QCursor handCursor();  // hot spot at the tip of the finger, the top-left corner
QCursor aboutCursor();

} // namespace pictures
