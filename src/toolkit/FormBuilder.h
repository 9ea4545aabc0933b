#pragma once
#include <QString>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/OleColor.h"

class Control;
class Button;
class CheckBox;
class FrameBox;
class Label;
class TextBox;
class QWidget;

// A form made from a table of rows, one row per control, positions in twips: the main window's
// table (window/Layout.h) and the about window's.
namespace layout {

enum class Kind { Label, TextBox, Button, CheckBox, Frame };
enum class Cursor { Default, Hand, About, Help };
enum class Align { Left, Center, Right };

// The kind of row each control class is made from.
template <typename T> inline constexpr Kind kKindOf = Kind::Label;
template <> inline constexpr Kind kKindOf<TextBox> = Kind::TextBox;
template <> inline constexpr Kind kKindOf<Button> = Kind::Button;
template <> inline constexpr Kind kKindOf<CheckBox> = Kind::CheckBox;
template <> inline constexpr Kind kKindOf<FrameBox> = Kind::Frame;

// A control, or a control array, of a table by its design name and the class it is made as. A
// table declares one for each of its controls, the only place its name is written: its rows, the
// parts that work with it and the tests all name it through this handle, so a misspelt name does
// not compile and a control is always found as the class it is.
template <typename T>
struct ControlId {
    const char *name;
    static constexpr Kind kind = kKindOf<T>;
    // A row, a mode's marker or a list of controls takes the handle where it takes a name.
    constexpr operator const char *() const { return name; }
};

// A handle without its class, for a list of every handle of a table (what a test checks
// against the rows).
struct AnyControlId {
    template <typename T>
    constexpr AnyControlId(ControlId<T> id) : name(id.name), kind(id.kind) {}
    const char *name;
    Kind kind;
};

// The toolkit defaults a row leaves alone.
inline constexpr OleColor kDefaultBack = 0x8000000F; // button face
inline constexpr OleColor kDefaultFore = olecolor::kSystemWindowText;

// A row's caption and tooltip are display texts: marked with QT_TRANSLATE_NOOP in the context the
// table is built in and shown translated. A text that is data or notation (an element's symbol or
// name, a number, a sign, a group numeral, a quantity's symbol) is shown as it stands, as the
// row's captionAsIs and tipAsIs say; such a text is never looked up in a translation.
struct ControlSpec {
    const char *name;
    int index = -1; // member of a control array when >= 0
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    const char *caption = "";
    const char *tip = "";
    OleColor back = kDefaultBack;
    OleColor fore = kDefaultFore;
    bool transparent = false;
    const char *face = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    Align align = Align::Left;
    bool border = false;
    Cursor cursor = Cursor::Default;
    bool wordWrap = false;
    const char *picture = nullptr; // resource path of a picture shown by a label
    bool visible = false;          // panels start hidden
    bool captionAsIs = false;
    bool tipAsIs = false;
    // The name a screen reader reads, a display text like the caption; "%1" in it stands for the
    // current caption ("Správně: %1"), an empty caption then gives no name. Without one the
    // control's own text is its name. The element cells' names follow what they show
    // (window/SpokenNames.h).
    const char *spoken = "";
};

// The controls a table of rows made on one area, by their design names and, in a control array,
// their indices. The parts of a window find the controls they work with here, each in one place.
class Form
{
public:
    Form() = default;
    explicit Form(QWidget *area) : m_area(area) {}

    // The area the controls stand on.
    QWidget *area() const { return m_area; }

    // The control of that design name and index; null when there is none, or none of kind T.
    template <typename T>
    T *find(const char *name, int index = -1) const
    {
        return dynamic_cast<T *>(control(name, index));
    }
    // The same for a control the table has (a missing one stops a debug build).
    template <typename T>
    T *get(const char *name, int index = -1) const
    {
        T *found = find<T>(name, index);
        Q_ASSERT_X(found, "layout::Form", name);
        return found;
    }
    // The control of handle `id`, as the class it is made as.
    template <typename T>
    T *find(ControlId<T> id, int index = -1) const
    {
        return find<T>(id.name, index);
    }
    template <typename T>
    T *get(ControlId<T> id, int index = -1) const
    {
        return get<T>(id.name, index);
    }
    // Members `first` to `last` of control array `id` into `out`, each at its index.
    template <typename T, size_t N>
    void fill(std::array<T *, N> &out, ControlId<T> id, int first, int last) const
    {
        for (int i = first; i <= last; ++i)
            out[size_t(i)] = get(id, i);
    }
    // Members `first` to `last` of a control array into `out`, each at its index.
    template <typename T, size_t N>
    void fill(std::array<T *, N> &out, const char *name, int first, int last) const
    {
        for (int i = first; i <= last; ++i)
            out[size_t(i)] = get<T>(name, i);
    }

    void add(const QString &name, int index, Control *control) { m_controls[{name, index}] = control; }
    // Forgets the control of that name and index (its owner deletes it).
    void remove(const QString &name, int index) { m_controls.erase({name, index}); }

private:
    Control *control(const char *name, int index) const;

    QWidget *m_area = nullptr;
    std::map<std::pair<QString, int>, Control *> m_controls;
};

// The object name of a control: its design name, and in a control array its index, "Z(11)".
QString objectName(const QString &name, int index = -1);

// Creates the rows' controls on `area`, their display texts translated in `context`, made at the
// window size `percent` straight away (each font is then set once).
Form build(QWidget *area, const std::vector<ControlSpec> &rows, const char *context, int percent = 100);
// The same for rows added to a form made before, on its area.
void extend(Form &form, const std::vector<ControlSpec> &rows, const char *context, int percent = 100);

} // namespace layout
