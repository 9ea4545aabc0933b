#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "TestKit.h"

// The installed files, staged in the build tree, seen the way a desktop sees them: the menu
// entry in share/applications names the command to run and the icon to show, the AppStream
// metadata in share/metainfo points back at the entry, share/doc/alkemo/copyright names the
// licence, and man finds the manual page in share/man/man1.
namespace {

const QString kStage = QStringLiteral(ALKEMO_STAGE_DIR);

QString staged(const QString &relative)
{
    return kStage + QLatin1Char('/') + relative;
}

// The keys of the [Desktop Entry] group; localised keys keep their [cs] suffix.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    bool inGroup = false;
    const QString text = QString::fromUtf8(testkit::readFile(path));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

struct Metainfo {
    QString id, launchable, binary, projectLicense;
    QStringList releases;
};

Metainfo readMetainfo(const QString &path)
{
    Metainfo m;
    QXmlStreamReader xml(testkit::readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("id"))
            m.id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            m.launchable = xml.readElementText();
        else if (name == QLatin1String("binary"))
            m.binary = xml.readElementText();
        else if (name == QLatin1String("project_license"))
            m.projectLicense = xml.readElementText();
        else if (name == QLatin1String("release"))
            m.releases << xml.attributes().value(QLatin1String("version")).toString();
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return m;
}

// The paragraphs of a Debian control-style file (the copyright file): each a map from field name to
// its value, continuation lines joined to the first with line ends.
QList<QHash<QString, QString>> readParagraphs(const QString &path)
{
    QList<QHash<QString, QString>> paragraphs(1);
    QString field;
    const QString text = QString::fromUtf8(testkit::readFile(path));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            if (!paragraphs.last().isEmpty())
                paragraphs.emplaceBack();
        } else if (line.front().isSpace()) {
            paragraphs.last()[field] += QLatin1Char('\n') + line.trimmed();
        } else {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            field = line.left(colon);
            paragraphs.last().insert(field, line.mid(colon + 1).trimmed());
        }
    }
    if (paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

} // namespace

class InstalledLayoutTest : public QObject
{
    Q_OBJECT

    QString m_id; // the desktop entry's file name without .desktop
    QHash<QString, QString> m_entry;

private slots:
    void initTestCase()
    {
        const QDir applications(staged(QStringLiteral(ALKEMO_DATADIR "/applications")));
        const QStringList entries = applications.entryList({QStringLiteral("*.desktop")}, QDir::Files);
        QCOMPARE(entries.size(), 1);
        m_id = entries.first().chopped(int(qstrlen(".desktop")));
        m_entry = readDesktopEntry(applications.filePath(entries.first()));
        QCOMPARE(m_entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    }

    // A menu runs Exec through PATH, where the installed bin directory is.
    void execIsTheInstalledProgram()
    {
        const QString command = m_entry.value(QStringLiteral("Exec"));
        QVERIFY2(!command.contains(QLatin1Char('/')) && !command.contains(QLatin1Char(' ')), qPrintable(command));
        const QFileInfo program(staged(QStringLiteral(ALKEMO_BINDIR "/") + command));
        QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));
        QCOMPARE(m_entry.value(QStringLiteral("Terminal")), QStringLiteral("false"));
    }

    // Icon themes look the name up without a path or an extension; hicolor is every theme's fallback.
    void iconIsTheScalableApplicationIcon()
    {
        QCOMPARE(m_entry.value(QStringLiteral("Icon")), m_id);
        const QString icon = staged(QStringLiteral(ALKEMO_DATADIR "/icons/hicolor/scalable/apps/") + m_id + ".svg");
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
        QSvgRenderer svg(icon);
        QVERIFY(svg.isValid());
        QVERIFY(!svg.defaultSize().isEmpty());
    }

    // Beside the SVG, the same icon as a PNG in each of hicolor's sizes: the right size, and the
    // icon's colours where the SVG puts them (read off icon.svg by hand: the red nucleus in the
    // middle, the yellow face at 4.5 of 32 units down the middle, clear outside the rounded
    // corner), give or take what smoothing the edges nearby leaves in the smallest sizes (at 16
    // pixels the corner pixel reaches into the border's curve).
    void iconAsPngPictures_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void iconAsPngPictures()
    {
        QFETCH(int, size);
        const QString path = staged(QStringLiteral(ALKEMO_DATADIR "/icons/hicolor/%1x%1/apps/").arg(size) + m_id + ".png");
        QVERIFY2(testkit::readFile(path).startsWith("\x89PNG\r\n\x1a\n"), qPrintable(path));
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        const auto near = [](QColor seen, QColor meant) {
            return qAbs(seen.red() - meant.red()) <= 4 && qAbs(seen.green() - meant.green()) <= 4 &&
                   qAbs(seen.blue() - meant.blue()) <= 4 && seen.alpha() == 255;
        };
        const QColor nucleus = image.pixelColor(size / 2, size / 2), face = image.pixelColor(size / 2, 9 * size / 64);
        QVERIFY2(near(nucleus, QColor(0xd0, 0x20, 0x20)), qPrintable(nucleus.name(QColor::HexArgb)));
        QVERIFY2(near(face, QColor(0xff, 0xff, 0x80)), qPrintable(face.name(QColor::HexArgb)));
        QVERIFY2(image.pixelColor(0, 0).alpha() <= 32, qPrintable(image.pixelColor(0, 0).name(QColor::HexArgb)));
    }

    void metainfoPointsBackAtTheEntry()
    {
        const QString path = staged(QStringLiteral(ALKEMO_DATADIR "/metainfo/") + m_id + ".metainfo.xml");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const Metainfo m = readMetainfo(path);
        QCOMPARE(m.id, m_id);
        QCOMPARE(m.launchable, m_id + ".desktop");
        QCOMPARE(m.binary, m_entry.value(QStringLiteral("Exec")));
        // The newest release comes first and is the version the program shows.
        QVERIFY(!m.releases.isEmpty());
        QCOMPARE(m.releases.first(), QStringLiteral("%1.%2.%3").arg(ALKEMO_VERSION_MAJOR).arg(ALKEMO_VERSION_MINOR).arg(ALKEMO_VERSION_REVISION));
    }

    // Debian's machine-readable copyright file, in the folder named after the package: every file
    // is under the GPL, version 3 or later, the licence the AppStream metadata names too.
    void copyrightNamesTheLicence()
    {
        const QString path = staged(QStringLiteral(ALKEMO_DATADIR "/doc/alkemo/copyright"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const auto paragraphs = readParagraphs(path);
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs[0].value(QStringLiteral("Format")),
                 QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QCOMPARE(paragraphs[0].value(QStringLiteral("Upstream-Name")), QStringLiteral("Alkemo"));
        QCOMPARE(paragraphs[1].value(QStringLiteral("Files")), QStringLiteral("*"));
        QCOMPARE(paragraphs[1].value(QStringLiteral("Copyright")), QStringLiteral("2026 The Alkemo authors"));
        QCOMPARE(paragraphs[1].value(QStringLiteral("License")), QStringLiteral("GPL-3.0-or-later"));
        // The stand-alone licence paragraph: its name, then the notice pointing at Debian's copy.
        const QString licence = paragraphs[2].value(QStringLiteral("License"));
        QCOMPARE(licence.section(QLatin1Char('\n'), 0, 0), QStringLiteral("GPL-3.0-or-later"));
        QVERIFY2(licence.contains(QStringLiteral("either version 3 of the License, or\n(at your option) any later version.")),
                 qPrintable(licence));
        QVERIFY2(licence.contains(QStringLiteral("\"/usr/share/common-licenses/GPL-3\"")), qPrintable(licence));

        const Metainfo m = readMetainfo(staged(QStringLiteral(ALKEMO_DATADIR "/metainfo/") + m_id + ".metainfo.xml"));
        QCOMPARE(m.projectLicense, QStringLiteral("GPL-3.0-or-later"));
    }
    // The package's history where Debian keeps it, compressed as the manual page is; its newest
    // entry is this version's, so that a new version cannot go out without one.
    void changelogNamesThisVersion()
    {
        const QString path = staged(QStringLiteral(ALKEMO_DATADIR "/doc/alkemo/changelog.gz"));
        const QByteArray gz = testkit::readFile(path);
        QVERIFY2(gz.size() > 10, qPrintable(path));
        QCOMPARE(gz[3] & 0x08, 0);                   // no file name
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0')); // no time
        QProcess gunzip;
        gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        QVERIFY(gunzip.waitForFinished(30000));
        QCOMPARE(gunzip.exitCode(), 0);
        const QString changelog = QString::fromUtf8(gunzip.readAllStandardOutput());
        const QString first = QStringLiteral("alkemo (%1.%2.%3) ")
                                  .arg(ALKEMO_VERSION_MAJOR)
                                  .arg(ALKEMO_VERSION_MINOR)
                                  .arg(ALKEMO_VERSION_REVISION);
        QVERIFY2(changelog.startsWith(first), qPrintable(changelog.section(QLatin1Char('\n'), 0, 0)));
        QVERIFY(changelog.contains(QStringLiteral("\n -- The Alkemo authors <autori@alkemo.example.org>  ")));
    }

    // The manual page where man looks for it, compressed as Debian keeps manual pages: gzip
    // without the file's name or time (the same bytes from every build), in UTF-8, naming the
    // program's version and every option of its command line.
    void manualPage()
    {
        const QString path = staged(QStringLiteral(ALKEMO_MANDIR "/man1/alkemo.1.gz"));
        const QByteArray gz = testkit::readFile(path);
        QVERIFY2(gz.size() > 10, qPrintable(path));
        QCOMPARE(gz.left(3), QByteArray("\x1f\x8b\x08")); // gzip, deflate
        QCOMPARE(gz[3] & 0x08, 0);                        // no file name
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0'));      // no time
        QProcess gunzip;
        gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        QVERIFY(gunzip.waitForFinished(30000));
        QCOMPARE(gunzip.exitCode(), 0);
        const QString page = QString::fromUtf8(gunzip.readAllStandardOutput());
        QVERIFY(page.startsWith(QStringLiteral("'\\\" -*- coding: UTF-8 -*-\n.TH ALKEMO 1 ")));
        const QString version = QStringLiteral("\"Alkemo %1.%2.%3\"")
                                    .arg(ALKEMO_VERSION_MAJOR)
                                    .arg(ALKEMO_VERSION_MINOR)
                                    .arg(ALKEMO_VERSION_REVISION);
        QVERIFY2(page.section(QLatin1Char('\n'), 1, 1).contains(version), qPrintable(page.section(QLatin1Char('\n'), 1, 1)));
        QVERIFY(page.contains(QStringLiteral(".SH NÁZEV\nalkemo \\- ")));
        for (const char *option : {"\\-\\-click", "\\-\\-snapshot", "\\-\\-quit\\-after\\-first\\-paint", "\\-\\-help",
                                   "\\-\\-version", "\\-platform"})
            QVERIFY2(page.contains(QLatin1String(option)), option);
        // The files and their lines, the settings that grow the table and the window, the Windows
        // build and the licence.
        for (const char *topic : {"Alkemo.ini", "Alkemo.log", ".B Zoom\n", ".B Prvky\n", "118 prvků", "Velikost okna",
                                  "alkemo.exe", "GPL\\-3.0\\-or\\-later"})
            QVERIFY2(page.contains(QString::fromUtf8(topic)), topic);
    }

};

ALKEMO_TEST_MAIN(InstalledLayoutTest)
#include "tst_installed_layout.moc"
