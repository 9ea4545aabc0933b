#pragma once
#include <QString>

#include "window/Modes.h"

// The electron configuration view: the configuration as text and as an orbital box diagram.
class ConfigView : public ModeUnit
{
public:
    explicit ConfigView(MainWindow &window);
    void setUp() override;
    void end() override;
    // The configuration branch of Z_Click, with the element's configuration string.
    void click(int index, const QString &configuration);
    // True while box-diagram label Konf(i) shows arrows, whose colour the other-text colour leaves alone.
    bool holdsArrows(int i) const;
};
