#pragma once
#include "window/ModeUnit.h"

class MainWindow;

// The names view: a clicked element's names in four languages and its three numbers. A click on
// any box copies its text to the clipboard and shows the copy in the "Schránka" box.
class NamesView : public ModeUnit
{
public:
    explicit NamesView(MainWindow &window);
    void setUp() override;
    void end() override;
    // The names branch of Z_Click.
    void click(int index, const QString &configuration) override;
    // The arrow keys move from element to element.
    void keyUp(KeyCode keyCode) override;
    // Copies box Text(index), 1..8, to the clipboard; a double click does the same.
    void Text_Click(int index);
    // A legend copies the box beside it: "Z" Text(5), "Ar" Text(6), "E" Text(7).
    void Data_Click(int index) { Text_Click(index + 4); }

private:
    MainWindow &w;
};
