#pragma once
#include <QMainWindow>
#include <array>
#include <memory>

#include "window/Controls.h"
#include "window/GroupSchemes.h"
#include "window/HeldKeys.h"
#include "window/Modes.h"
#include "window/OleColor.h"
#include "window/Platform.h"
#include "window/SettingsFile.h"
#include "window/TickTimer.h"

class QAction;
class QMenu;
class NamesView;
class ConfigView;
class OxidationView;
class PropertiesView;
class MolarMode;
class PositionTest;
class IdentificationTest;

// The controls of the main window, by their design names. Arrays are indexed as designed
// (Z(0..109), Perioda(1..7), Skupina(1..18), Text(1..8) ...); unused slots are null.
struct Ui {
    std::array<Label *, 110> Z{};
    std::array<Label *, 8> Perioda{};
    std::array<Label *, 19> Skupina{};
    Label *Popis1 = nullptr, *Popis2 = nullptr, *AboutBox = nullptr;
    TextBox *Blank = nullptr;

    Label *Czech = nullptr, *Latin = nullptr, *English = nullptr, *German = nullptr;
    std::array<TextBox *, 9> Text{};
    std::array<Label *, 4> Data{};
    FrameBox *Frame = nullptr;

    Label *NazevCfg = nullptr, *Pr = nullptr;
    std::array<Label *, 21> Konf{};
    std::array<Label *, 11> Konfig{};

    std::array<Button *, 12> Ox{};
    Label *lblOx = nullptr;

    Label *Vzorec = nullptr;
    std::array<Button *, 15> Zn{};
    Button *MrCl = nullptr;

    std::array<Button *, 3> btnVl{};
    std::array<Label *, 10> lblVl{};

    Label *TestP = nullptr, *Pocet = nullptr, *Dobre = nullptr, *Spatne = nullptr;
    TextBox *PocetPr = nullptr;
    CheckBox *chbLant = nullptr, *chbAct = nullptr;

    TextBox *CT_nazev = nullptr, *CT_znacka = nullptr;
    Label *CT_Ar = nullptr, *CT_err = nullptr, *CT_stop = nullptr, *CT_obr = nullptr;
    std::array<Label *, 7> Atom{};

    TickTimer *CT_Timer = nullptr;

    // Menu items.
    QAction *mnuNazvy = nullptr, *mnuEln = nullptr, *mnuOx = nullptr, *mnuMr = nullptr, *mnuVl = nullptr;
    QAction *mnuTest = nullptr, *mnuPoz = nullptr, *mnuCT = nullptr;
    QAction *mnuOptions = nullptr, *mnuPismo = nullptr, *mnuBarvy0 = nullptr;
    QAction *mnuBarvyBgr = nullptr, *mnuBarvyClick = nullptr, *mnuBarvyTemp = nullptr, *mnuBarvy = nullptr,
            *mnuBarvaZn = nullptr, *mnuBarvaP = nullptr;
    QAction *mnuLog = nullptr, *mnuLogClear = nullptr, *mnuGr = nullptr;
    QAction *mnuIUPAC = nullptr, *mnuIUPAC_old = nullptr, *mnuCAS = nullptr;
    QAction *mnuAutor = nullptr;
};

// The form-level fields of the main window.
struct FormState {
    // Settings (start-up sets the defaults, then reads Alkemo.ini).
    QString StavText;
    QString fontName;
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    OleColor BgrS = 0, BgrA = 0, BgrT = 0, Bgr = 0, FontColor = 0, FontColorZn = 0;

    // The current element, written by every lookup.
    qint16 Prvek = 0;
    QString NazevLat, NazevAng, NazevNem;
    double Ar = 0;
    float Elneg = 0;
    std::array<QString, 111> CeskeNazvy; // the cells' tooltips as they were at start-up

    // Tests: the pending question (0 = none) and the element asked last by either test.
    int Otazka = 0;
    qint16 MinulaOtazka = 0;

    // Hover and selection.
    int PosledniZ = 0;       // the hover cell, on which the selection blink acts
    QString Oznaceni;        // what the header hover has marked
    int lastClickedCell = 0; // the cell carrying BgrA
    int Faze = 0;            // phase of the shared timer's current use

    QString searchText; // keyboard search
};

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Services services = Services::desktop(), QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui ui;
    FormState st;

    Services &services() { return m_services; }
    // A message box through the dialog seam; an empty title means the application's title.
    void message(const QString &text, const QString &title = QString(),
                 Dialogs::Icon icon = Dialogs::Icon::None);
    double random() { return m_services.random(); }

    // Start-up and shut-down.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    // The settings file's path in the current directory.
    static QString settingsPath();
    // Render the window with its menu bar, as it would show on screen.
    QImage snapshot();
    // Shut-down without writing the settings file (used by snapshots).
    void setSaveOnClose(bool on) { m_saveOnClose = on; }

    // Modes: a mode is active exactly while its menu item is disabled.
    bool isActive(Mode m) const;
    QAction *modeItem(Mode m) const;
    QWidget *markerControl(Mode m) const;
    void startMode(Mode m);
    void endMode(Mode m);

    void mnuNazvy_Click() { startMode(Mode::Nazvy); }
    void mnuEln_Click() { startMode(Mode::Eln); }
    void mnuOx_Click() { startMode(Mode::Ox); }
    void mnuMr_Click() { startMode(Mode::Mr); }
    void mnuVl_Click() { startMode(Mode::Vl); }
    void mnuPoz_Click() { startMode(Mode::Poz); }
    void mnuCT_Click() { startMode(Mode::CT); }
    void KonecNazvy() { endMode(Mode::Nazvy); }
    void KonecEln() { endMode(Mode::Eln); }
    void KonecOx() { endMode(Mode::Ox); }
    void KonecMr() { endMode(Mode::Mr); }
    void KonecVl() { endMode(Mode::Vl); }
    void KonecPozice() { endMode(Mode::Poz); }
    void KonecCT() { endMode(Mode::CT); }

    // Looks element `index` up into the current-element fields (Prvek, NazevLat, Ar ...);
    // false for an index that names no cell.
    bool lookUp(int index, QString *configuration = nullptr);
    // The one click handler of the element cells; also called to show an element without a click.
    void Z_Click(int index);
    void Z_DblClick(int index);

    // Group numbering.
    QAction *schemeItem(groups::Scheme scheme) const;
    void chooseScheme(groups::Scheme scheme); // runs that scheme's menu handler
    void mnuCAS_Click();
    void mnuIUPAC_Click();
    void mnuIUPAC_old_Click();

    // Hover marks.
    void TempClear();
    void Perioda_MouseMove(int index);
    void Skupina_MouseMove(int index);
    void Popis1_MouseMove();
    void Popis2_MouseMove();
    void Z_MouseMove(int index);
    void Zn_MouseMove(int index);
    void Form_MouseMove();
    void Form_Click();
    void AboutBox_MouseMove();

    // The shared timer's tick.
    void CT_Timer_Timer();
    static constexpr int kBlinkInterval = 350; // ms between the two colours of a blinking cell

    // Cell n (0..109), or null for any other index.
    Label *cell(int index) const;
    void setCellBack(int index, OleColor colour);
    // Marks cell n with BgrT when it shows the plain background BgrS.
    void markCell(int index);
    // Takes a hover mark (or the lit phase of the blink) off cell n: BgrT goes back to BgrS; a
    // selected cell, or one a view has coloured, keeps its colour.
    void unmarkCell(int index);

    // Keys: typed characters (keyboard search) and key releases (arrows, formula entry).
    void Form_KeyPress(int keyAscii);
    // Every key release, any key, by its physical key's code.
    void Form_KeyUp(KeyCode keyCode);
    // The arrow keys of the names and configuration views.
    void arrowKeyUp(KeyCode keyCode);

    // Settings, fonts and colours.
    void applyBgr();
    // The other-text colour; start-up also colours the legend of the question count.
    void applyFontColor(bool includePocet = false);
    OleColor windowBackColor() const { return m_windowBack; }
    void setWindowBackColor(OleColor c);
    void mnuLog_Click();
    void mnuLogClear_Click();
    void mnuPismo_Click();
    void mnuBarvyBgr_Click();
    void mnuBarvyClick_Click();
    void mnuBarvyTemp_Click();
    void mnuBarvy_Click();
    void mnuBarvaZn_Click();
    void mnuBarvaP_Click();
    OleColor Barva(OleColor current);
    void Pismo();

    // About window.
    void AboutBox_Click();
    void mnuAutor_Click() { AboutBox_Click(); }

    void focusBlank();
    QWidget *client() const { return m_client; }

    NamesView &names() { return *m_names; }
    ConfigView &config() { return *m_config; }
    OxidationView &oxidation() { return *m_oxidation; }
    PropertiesView &properties() { return *m_properties; }
    MolarMode &molar() { return *m_molar; }
    PositionTest &positionTest() { return *m_position; }
    IdentificationTest &identification() { return *m_identification; }

signals:
    // A mode's ending routine has run.
    void modeEnded(Mode mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void connectHandlers();
    void applyGroupCaptions(int scheme);
    void readSettingsFile(bool &opened);
    void writeSettingsFile();
    ModeUnit &unit(Mode m);
    void snapBackSize();
    bool headerMarksAllowed() const;
    void seriesHover(const QString &name, int leader, int first, int last);

    Services m_services;
    ClientArea *m_client = nullptr;
    OleColor m_windowBack = 0xFFC0C0;
    bool m_saveOnClose = true;
    bool m_unloaded = false;
    HeldKeys m_heldKeys;
    bool m_placed = false; // centred on the screen when first shown

    std::unique_ptr<NamesView> m_names;
    std::unique_ptr<ConfigView> m_config;
    std::unique_ptr<OxidationView> m_oxidation;
    std::unique_ptr<PropertiesView> m_properties;
    std::unique_ptr<MolarMode> m_molar;
    std::unique_ptr<PositionTest> m_position;
    std::unique_ptr<IdentificationTest> m_identification;
};
