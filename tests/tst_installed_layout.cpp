#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "TestKit.h"
#include "Version.h"

// The installed files, staged in the build tree, seen the way a desktop sees them: the menu
// entry in share/applications names the command to run and the icon to show, and the AppStream
// metadata in share/metainfo points back at the entry.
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
    QString id, launchable, binary;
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
        else if (name == QLatin1String("release"))
            m.releases << xml.attributes().value(QLatin1String("version")).toString();
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return m;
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
        QCOMPARE(m.releases.first(), QStringLiteral("%1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision));
    }
};

ALKEMO_TEST_MAIN(InstalledLayoutTest)
#include "tst_installed_layout.moc"
