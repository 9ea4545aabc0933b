#pragma once

// Qt's own texts (the titles and labels of the colour and font choosers, the buttons of message
// boxes, the context menus of text boxes) in Czech, whatever the system's language, since the
// program itself speaks only Czech. Call once, after the application object exists. Returns
// false when Qt's Czech translation (qtbase_cs.qm, Debian package qt6-translations-l10n) is not
// installed: Qt's texts then stay English and nothing else changes.
bool installQtCzech();
